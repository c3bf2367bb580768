// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outcome.h"

#include <string_view>

namespace halvorix {

// The side-side-angle case: the two candidate lengths of the third side (larger first, each
// "Negative Number" when not positive), or the notice that there is no real solution.
TextPairOrNotice AmbiguousCaseSides(std::string_view angle, std::string_view sideB,
                                    std::string_view sideC);

} // namespace halvorix
