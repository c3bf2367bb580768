// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation_settings.h"

#include <cstdint>
#include <string_view>

// Checks on the texts the core shows, shared by every fuzz target.
namespace halvorix::fuzz {

// The real format a result was stored in before RealToText showed it.
enum class Stored { Single, Double };

// Which of the special texts a result may be.
struct SpecialTexts {
    bool nan = false;
    bool inf = false;
};

// Whether a text has the shape RealToText gives a finite non-zero real or zero: an optional "-",
// then up to 15 significant digits without trailing zeros after the separator, in plain notation
// for magnitudes from 0.0001 to below 10^15 and in scientific notation ("1.5E-5", "1E15")
// otherwise.
bool HasShownRealShape(std::string_view text, char separator);

// Checks a shown real, written with the separator given: "NAN" or "INF" only where allowed,
// otherwise the shape above, and the text read back with TextToReal and rounded to the stored
// format shows as the same text again. Only the top of the double range ("1.79769313486232E308")
// reads back as an overflow.
void CheckShownReal(std::string_view text, Stored stored, char separator,
                    SpecialTexts specials = {});

// Checks a shown angle, an angle result as the window shows it under the settings: "NAN" where
// allowed, otherwise a shown single real followed in degrees, and only there, by the degree sign;
// typed back into an angle box of the same unit it reads as the same angle.
void CheckShownAngle(std::string_view text, const CalculationSettings& settings,
                     SpecialTexts specials = {});

// Checks a shown whole number: "0" or an optional "-" and digits without leading zeros, within
// lowest … highest.
void CheckShownInteger(std::string_view text, std::int64_t lowest, std::int64_t highest);

// The value of a shown whole number; the text must have passed CheckShownInteger.
std::int64_t ShownInteger(std::string_view text);

} // namespace halvorix::fuzz
