// SPDX-License-Identifier: GPL-3.0-or-later
#include "heart_range.h"

#include "figure_checks.h"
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
TextPair TargetHeartRange(std::string_view restingRateText, std::string_view ageText,
                          const CalculationSettings& settings, Working* working) {
    WorkingRecorder record(working, settings);
    const Extended restingRate = record.ReadSingle("resting rate", restingRateText);
    const Extended age = record.ReadSingle("age", ageText);

    record.Begin("maximum");
    record.Then("220 − age");
    record.Then("220 − {}", age);
    const Extended heldMaximum = Extended(220.0f) - age;
    record.Then("{}", heldMaximum);
    const Extended maximum = record.StoredAsSingle(heldMaximum);

    record.Begin("reserve");
    record.Then("maximum − resting rate");
    record.Then("{} − {}", maximum, restingRate);
    const Extended reserve = maximum - restingRate;
    record.Then("{}", reserve);
    RemarkOnHeartRange(record, maximum, reserve, restingRate);

    const auto end = [&](std::string_view name, double factor) {
        record.Begin(name);
        record.Then("resting rate + {} × reserve", Extended(factor));
        record.Then("{} + {} × {}", restingRate, Extended(factor), reserve);
        const Extended share = reserve * factor;
        record.Then("{} + {}", restingRate, share);
        const Extended heldRate = share + restingRate;
        record.Then("{}", heldRate);
        const double rate = record.StoredAsDouble(heldRate);
        record.ResultShown(rate);
        return rate;
    };
    const double low = end("low", kLowFactor);
    const double high = end("high", kHighFactor);
    return TextPair{RealToText(high, settings.decimalSeparator),
                    RealToText(low, settings.decimalSeparator)};
}

} // namespace halvorix
