// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace halvorix {

// The locale-aware number conversions of the sequence step, a parser of their own that need
// not agree with TextToReal. Both raise EVariantError "Invalid variant type conversion".

// Accepts optional blanks, an optional sign, digits with an optional decimal separator (the one
// handed in) and fraction (at least one digit in all), an optional exponent ("e" or "E", optional
// sign, digits), optional blanks; correctly rounded to the nearest double. Rejects anything else
// and values beyond the double range.
double VariantTextToDouble(std::string_view text, char decimalSeparator);

// Rounds to the nearest single real; rejects a value beyond the single range.
float VariantDoubleToSingle(double value);

} // namespace halvorix
