// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation_settings.h"
#include "outcome.h"
#include "working.h"

#include <string_view>

namespace halvorix {

// The target heart range from the resting rate and the age, by the heart-rate reserve:
// first = high end (90 % of the reserve), second = low end (60 %). The working, when asked for, is
// recorded in *working, up to the failure when the calculation raises.
TextPair TargetHeartRange(std::string_view restingRate, std::string_view age,
                          const CalculationSettings& settings, Working* working = nullptr);

} // namespace halvorix
