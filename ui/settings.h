// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numeric.h"

namespace halvorix::ui {

// The angle unit the student chose last, kept in the user's settings: radians on a first start
// and for a settings file that is missing, unreadable or holds anything but a known unit.
AngleUnit KeptAngleUnit();

// Keeps the unit for the next start, at once.
void KeepAngleUnit(AngleUnit unit);

} // namespace halvorix::ui
