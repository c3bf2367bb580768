// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation_settings.h"
#include "numeric.h"
#include "working.h"

#include <string>
#include <string_view>

namespace halvorix {

// Each records its working in *working when asked, up to the failure when it raises.

// The distance between (x1, y1) and (x2, y2), shown as a double real. The math functions'
// reports are added to `reports`.
std::string PointDistance(std::string_view x1, std::string_view y1, std::string_view x2,
                          std::string_view y2, const CalculationSettings& settings,
                          MathErrorReports& reports, Working* working = nullptr);

// The greatest common factor of the magnitudes of two 32-bit integers, by Euclid's divisions.
std::string GreatestCommonFactor(std::string_view m, std::string_view n,
                                 const CalculationSettings& settings, Working* working = nullptr);

} // namespace halvorix
