// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numeric.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Independent models of what the core's readers accept, written from their rules and not from
// their code, so that a fuzz target can compare the two on any text.
namespace halvorix::fuzz {

// A real number text taken apart: its value is ± significantDigits × 10^scale.
struct RealTextParts {
    bool negative = false;
    std::string significantDigits; // the mantissa's digits from its first non-zero one
    std::int64_t scale = 0;        // the exponent less the count of fraction digits
};

// The parts of a text of the form TextToReal reads (blanks, sign, digits around the separator,
// an exponent read while below 500, blanks), or nothing for any other text. The value may still
// lie beyond the extended range.
std::optional<RealTextParts> ReadRealTextForm(std::string_view text, char separator);

// The same for the sequence step's variant conversion: at least one mantissa digit, and an
// exponent letter only with digits after it, of any length.
std::optional<RealTextParts> ReadVariantTextForm(std::string_view text, char separator);

// The value of the parts, correctly rounded: to an extended real by MPFR, to a double real by
// the C library.
Extended NearestExtended(const RealTextParts& parts);
double NearestDouble(const RealTextParts& parts);

// The number text inside an angle text typed in degrees: the text without one degree sign
// that follows the number's last character directly, before any trailing blanks; any other text
// as it stands. ReadAngle in degrees must read the angle text as ReadSingle reads this one.
std::string NumberOfDegreesText(std::string_view text);

// The value of a text TextToInteger must accept, or nothing for a text it must reject.
std::optional<std::int32_t> ReadIntegerText(std::string_view text);

} // namespace halvorix::fuzz
