// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "angle_unit.h"

namespace halvorix {

// What the student has chosen for the calculations, handed to every calculator: the unit of the
// angles the triangle calculators read and show, and the decimal separator of the regional
// settings, with which every real is read and written. The defaults are the designed ones.
struct CalculationSettings {
    AngleUnit angleUnit = AngleUnit::Radians;
    char decimalSeparator = '.';
};

} // namespace halvorix
