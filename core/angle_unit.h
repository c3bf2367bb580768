// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace halvorix {

// The unit the triangle calculators read and show angles in: radians as designed, or degrees
// when the student chooses them.
enum class AngleUnit { Radians, Degrees };

// The degree sign, in UTF-8: after an angle result in degrees, and accepted after a typed angle
// in degrees.
inline constexpr char kDegreeSign[] = "\u00B0";

} // namespace halvorix
