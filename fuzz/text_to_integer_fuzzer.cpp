// SPDX-License-Identifier: GPL-3.0-or-later
// TextToInteger on any text: it accepts exactly the decimal and hexadecimal texts in range, with
// their value, rejects the rest with the message that quotes the text, and IntegerToText shows
// every value as a text that reads back as the same value.

#include "fuzz_support.h"
#include "shown_text.h"
#include "text_models.h"

#include "core/errors.h"
#include "core/number_text.h"

#include <limits>
#include <string>

namespace halvorix::fuzz {

namespace {

void CheckIntegerText(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    StartInput();
    const std::optional<std::int32_t> expected = ReadIntegerText(text);
    std::int32_t value = 0;
    try {
        value = TextToInteger(text);
    } catch (const EConvertError& failure) {
        Expect(!expected, Quoted(text) + " is rejected");
        Expect(failure.message() == NotAnIntegerMessage(text),
               "wrong message " + Quoted(failure.message()));
        return;
    }
    Expect(expected == value, Quoted(text) + " is read as " + std::to_string(value));
    const std::string shown = IntegerToText(value);
    CheckShownInteger(shown, std::numeric_limits<std::int32_t>::min(),
                      std::numeric_limits<std::int32_t>::max());
    Expect(TextToInteger(shown) == value, Quoted(shown) + " reads back as another value");
}

} // namespace

} // namespace halvorix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    halvorix::fuzz::CheckIntegerText(data, size);
    return 0;
}
