// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence step's variant conversion on any text: VariantTextToDouble accepts exactly the
// texts of its form whose value lies in the double range and gives the nearest double real;
// VariantDoubleToSingle rejects exactly the doubles that round beyond the single range. Every
// failure is EVariantError with its one message.

#include "fuzz_support.h"
#include "shown_text.h"
#include "text_models.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/variant_conversion.h"

#include <cmath>
#include <string>

namespace halvorix::fuzz {

namespace {

void ExpectVariantMessage(const EVariantError& failure) {
    Expect(failure.message() == FixedMessage("EVariantError"),
           "wrong message " + Quoted(failure.message()));
}

void CheckSingle(double value, char separator) {
    constexpr double kSingleOverflow = 0x1.ffffffp127;
    const bool overflows = std::fabs(value) >= kSingleOverflow;
    try {
        const float single = VariantDoubleToSingle(value);
        Expect(!overflows, "a double beyond the single range is accepted");
        Expect(single == static_cast<float>(value), "not the nearest single real");
        CheckShownReal(RealToText(single, separator), Stored::Single, separator);
    } catch (const EVariantError& failure) {
        ExpectVariantMessage(failure);
        Expect(overflows, "a double in the single range is rejected");
    }
}

void CheckVariantText(const std::uint8_t* data, std::size_t size) {
    const SeparatedText input = SplitSeparator(data, size);
    StartInput();
    const std::optional<RealTextParts> parts = ReadVariantTextForm(input.text, input.separator);
    const double nearest = parts ? NearestDouble(*parts) : 0.0;
    const bool inRange = parts && std::isfinite(nearest);
    double value = 0.0;
    try {
        value = VariantTextToDouble(input.text, input.separator);
    } catch (const EVariantError& failure) {
        ExpectVariantMessage(failure);
        Expect(!inRange, Quoted(input.text) + " is rejected");
        return;
    }
    Expect(inRange, Quoted(input.text) + " is accepted");
    Expect(value == nearest && std::signbit(value) == std::signbit(nearest),
           Quoted(input.text) + " is not read as the nearest double real");
    CheckSingle(value, input.separator);
}

} // namespace

} // namespace halvorix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    halvorix::fuzz::CheckVariantText(data, size);
    return 0;
}
