// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_text.h"

#include "fuzz_support.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace halvorix::fuzz {

namespace {

constexpr std::size_t kShownDigits = 15;
constexpr int kLargestPlainExponent = 14;  // below 10^15
constexpr int kSmallestPlainExponent = -4; // from 0.0001
constexpr std::size_t kMostPlainZeros = 3; // "0.000" before the first significant digit

bool AllDigits(std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A run of digits that starts with 1 to 9.
bool IsLeadingRun(std::string_view digits) {
    return !digits.empty() && digits.front() != '0' && AllDigits(digits);
}

// A run of digits after the separator: at least one, the last not 0.
bool IsFractionRun(std::string_view digits) {
    return !digits.empty() && digits.back() != '0' && AllDigits(digits);
}

// "d" or "d<separator>ddd" followed by "E", an optional "-" and the decimal exponent, which plain
// notation could not have shown.
bool IsScientific(std::string_view mantissa, std::string_view exponent, char separator) {
    const bool mantissaOk = mantissa.size() == 1
                                ? IsLeadingRun(mantissa)
                                : mantissa.size() <= kShownDigits + 1 &&
                                      IsLeadingRun(mantissa.substr(0, 1)) &&
                                      mantissa[1] == separator && IsFractionRun(mantissa.substr(2));
    const bool negativeExponent = exponent.starts_with('-');
    const std::string_view exponentDigits = exponent.substr(negativeExponent ? 1 : 0);
    if (!mantissaOk || !IsLeadingRun(exponentDigits) || exponentDigits.size() > 4) {
        return false;
    }
    const int magnitude = std::stoi(std::string(exponentDigits));
    return negativeExponent ? -magnitude < kSmallestPlainExponent
                            : magnitude > kLargestPlainExponent;
}

// "ddd", "ddd<separator>ddd" or "0<separator>000ddd" with at most 15 significant digits.
bool IsPlain(std::string_view text, char separator) {
    const auto separatorAt = text.find(separator);
    const std::string_view whole = text.substr(0, separatorAt);
    if (separatorAt == std::string_view::npos) {
        return IsLeadingRun(whole) && whole.size() <= kShownDigits;
    }
    const std::string_view fraction = text.substr(separatorAt + 1);
    if (!IsFractionRun(fraction)) {
        return false;
    }
    if (whole == "0") {
        const std::size_t zeros = fraction.find_first_not_of('0');
        return zeros <= kMostPlainZeros && fraction.size() - zeros <= kShownDigits;
    }
    return IsLeadingRun(whole) && whole.size() + fraction.size() <= kShownDigits;
}

// The text of the largest double reals: its 15 digits lie above the largest double, so it reads
// back as an overflow.
std::string LargestDoubleText(char separator) {
    return std::string("1") + separator + "79769313486232E308";
}

} // namespace

bool HasShownRealShape(std::string_view text, char separator) {
    if (text == "0") {
        return true;
    }
    const std::string_view magnitude = text.substr(text.starts_with('-') ? 1 : 0);
    const auto letter = magnitude.find('E');
    if (letter != std::string_view::npos) {
        return IsScientific(magnitude.substr(0, letter), magnitude.substr(letter + 1), separator);
    }
    return IsPlain(magnitude, separator);
}

void CheckShownReal(std::string_view text, Stored stored, char separator, SpecialTexts specials) {
    if (text == "NAN" || text == "INF") {
        Expect(text == "NAN" ? specials.nan : specials.inf, "unexpected " + std::string(text));
        return;
    }
    const std::string shown(text);
    Expect(HasShownRealShape(text, separator), "not a shown real: " + Quoted(text));
    try {
        const Extended reread = TextToReal(text, separator);
        const double rounded =
            stored == Stored::Single ? RoundToSingle(reread) : RoundToDouble(reread);
        Expect(RealToText(rounded, separator) == shown,
               Quoted(text) + " reads back as " + Quoted(RealToText(rounded, separator)));
    } catch (const EOverflow&) {
        const std::string magnitude = shown.substr(shown.starts_with('-') ? 1 : 0);
        Expect(stored == Stored::Double && magnitude == LargestDoubleText(separator),
               Quoted(text) + " reads back as an overflow");
    } catch (const Exception& failure) {
        Fail(Quoted(text) + " does not read back: " + failure.message());
    }
}

void CheckShownAngle(std::string_view text, const CalculationSettings& settings,
                     SpecialTexts specials) {
    if (text == "NAN") {
        CheckShownReal(text, Stored::Single, settings.decimalSeparator, specials);
        return;
    }
    const std::string_view sign = kDegreeSign;
    const bool degrees = settings.angleUnit == AngleUnit::Degrees;
    Expect(text.ends_with(sign) == degrees,
           Quoted(text) + (degrees ? " lacks its degree sign" : " has a degree sign in radians"));
    CheckShownReal(text.substr(0, text.size() - (degrees ? sign.size() : 0)), Stored::Single,
                   settings.decimalSeparator);
    try {
        const std::string reread = AngleToText(ReadAngle(text, settings), settings);
        Expect(reread == text, Quoted(text) + " typed back reads as " + Quoted(reread));
    } catch (const Exception& failure) {
        Fail(Quoted(text) + " typed back is no angle: " + failure.message());
    }
}

void CheckShownInteger(std::string_view text, std::int64_t lowest, std::int64_t highest) {
    const std::string_view magnitude = text.substr(text.starts_with('-') ? 1 : 0);
    const bool shaped = text == "0" || (IsLeadingRun(magnitude) && magnitude.size() <= 10);
    Expect(shaped, "not a shown whole number: " + Quoted(text));
    const std::int64_t value = ShownInteger(text);
    Expect(value >= lowest && value <= highest, Quoted(text) + " is out of range");
}

std::int64_t ShownInteger(std::string_view text) {
    std::int64_t value = 0;
    (void)std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace halvorix::fuzz
