// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numeric.h"
#include "outcome.h"

#include <string_view>

namespace halvorix {

// The side-side-angle case: the two candidate lengths of the third side (larger first, each
// "Negative Number" when not positive), or the notice that there is no real solution. The angle
// is read in the given unit.
TextPairOrNotice AmbiguousCaseSides(std::string_view angle, std::string_view sideB,
                                    std::string_view sideC, AngleUnit unit = AngleUnit::Radians);

} // namespace halvorix
