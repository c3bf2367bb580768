// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outcome.h"

#include <string_view>

namespace halvorix {

// The target heart range from the resting rate and the age, by the heart-rate reserve:
// first = high end (90 % of the reserve), second = low end (60 %).
TextPair TargetHeartRange(std::string_view restingRate, std::string_view age);

} // namespace halvorix
