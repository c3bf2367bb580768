// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace halvorix {

// The distance between (x1, y1) and (x2, y2), shown as a double real.
std::string PointDistance(std::string_view x1, std::string_view y1, std::string_view x2,
                          std::string_view y2);

// The greatest common factor of the magnitudes of two 32-bit integers.
std::string GreatestCommonFactor(std::string_view m, std::string_view n);

} // namespace halvorix
