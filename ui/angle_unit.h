// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numeric.h"

#include <QString>

#include <string>

namespace halvorix::ui {

// The angle result as the label shows it: in degrees a number carries the degree sign, so
// "36.8698959350586" reads "36.8698959350586°"; "NAN" is no number and carries no unit.
QString AngleResultText(const std::string& angle, AngleUnit unit);

} // namespace halvorix::ui
