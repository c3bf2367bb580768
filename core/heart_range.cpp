// SPDX-License-Identifier: GPL-3.0-or-later
#include "heart_range.h"

#include "number_text.h"
#include "numeric.h"

namespace halvorix {

namespace {

// The double reals nearest to 0.6 and 0.9, as the heart range has always used them.
constexpr double kLowFactor = 0.6;
constexpr double kHighFactor = 0.9;

} // namespace

// Heart-rate reserve: the range runs from 60 % to 90 % of (maximum − resting) above the resting
// rate, the maximum being 220 less the age.
TextPair TargetHeartRange(std::string_view restingRateText, std::string_view ageText) {
    const Extended restingRate = ReadSingle(restingRateText);
    const Extended age = ReadSingle(ageText);
    const Extended maximum = RoundToSingle(Extended(220.0f) - age);
    const Extended reserve = maximum - restingRate;
    const Extended low = reserve * kLowFactor + restingRate;
    const Extended high = reserve * kHighFactor + restingRate;
    return TextPair{RealToText(RoundToDouble(high)), RealToText(RoundToDouble(low))};
}

} // namespace halvorix
