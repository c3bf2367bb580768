// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation_settings.h"
#include "numeric.h"
#include "working.h"

#include <string>
#include <string_view>

namespace halvorix {

// The triangle solvers. Angles are read and shown in the unit of the settings, radians unless the
// student chose degrees (ReadAngle, AngleToText); each converts its texts first, second, third.
// The math functions' reports are added to `reports`. The working, when asked for, is recorded in
// *working, up to the failure when the calculation raises.

// The angle across from side a, from the three sides (law of cosines); in degrees its text
// carries the degree sign.
std::string AngleFromSides(std::string_view a, std::string_view b, std::string_view c,
                           const CalculationSettings& settings, MathErrorReports& reports,
                           Working* working = nullptr);
// The side across from the angle, from the angle and the two sides enclosing it.
std::string SideFromSidesAndAngle(std::string_view angle, std::string_view b, std::string_view c,
                                  const CalculationSettings& settings, MathErrorReports& reports,
                                  Working* working = nullptr);
// Half the product of the two sides times the sine of the angle between them. The sine makes no
// report.
std::string AreaFromSidesAndAngle(std::string_view angle, std::string_view b, std::string_view c,
                                  const CalculationSettings& settings, Working* working = nullptr);

} // namespace halvorix
