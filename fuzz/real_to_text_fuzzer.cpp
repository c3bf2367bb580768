// SPDX-License-Identifier: GPL-3.0-or-later
// RealToText on any double real (the first eight bytes of the input) and on any single real (the
// next four): the special texts where due, otherwise a shown real within half a unit of its 15th
// digit of the value, that reads back as the same text, and for a single as the same single.
// A ninth byte "," sets the decimal separator to a comma.

#include "fuzz_support.h"
#include "shown_text.h"

#include "core/number_text.h"
#include "core/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace halvorix::fuzz {

namespace {

// Half a unit of the 15th digit is at most 5 × 10^-15 of the value; the 18-digit step before the
// rounding adds far less than the slack here.
constexpr Extended kLargestRelativeError = 5.01e-15;

std::string SpecialText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return "INF";
    }
    return value == 0.0 ? "0" : "";
}

void CheckShown(double value, Stored stored, char separator) {
    const std::string text = RealToText(value, separator);
    const std::string special = SpecialText(value);
    if (!special.empty()) {
        Expect(text == special, "shown as " + Quoted(text));
        return;
    }
    CheckShownReal(text, stored, separator);
    const Extended error = TextToReal(text, separator) - value;
    const Extended allowed = kLargestRelativeError * std::fabs(value);
    Expect(error <= allowed && -error <= allowed, Quoted(text) + " is too far off");
}

template <typename Real> Real TakeReal(const std::uint8_t*& data, std::size_t& size) {
    std::array<std::uint8_t, sizeof(Real)> bytes{};
    const std::size_t taken = std::min(size, bytes.size());
    if (taken > 0) {
        std::memcpy(bytes.data(), data, taken);
    }
    data += taken;
    size -= taken;
    Real value;
    std::memcpy(&value, bytes.data(), sizeof(Real));
    return value;
}

void CheckShownForms(const std::uint8_t* data, std::size_t size) {
    const auto wide = TakeReal<double>(data, size);
    const auto single = TakeReal<float>(data, size);
    const char separator = size > 0 && data[0] == ',' ? ',' : '.';
    StartInput();
    CheckShown(wide, Stored::Double, separator);
    CheckShown(single, Stored::Single, separator);
    if (std::isfinite(single) && single != 0.0f) {
        Expect(RoundToSingle(TextToReal(RealToText(single, separator), separator)) == single,
               "another single");
    }
}

} // namespace

} // namespace halvorix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    halvorix::fuzz::CheckShownForms(data, size);
    return 0;
}
