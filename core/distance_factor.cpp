// SPDX-License-Identifier: GPL-3.0-or-later
#include "distance_factor.h"

#include "number_text.h"
#include "numeric.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace halvorix {

std::string PointDistance(std::string_view x1Text, std::string_view y1Text, std::string_view x2Text,
                          std::string_view y2Text, const CalculationSettings& settings,
                          MathErrorReports& reports, Working* working) {
    WorkingRecorder record(working, settings);
    const Extended x1 = record.ReadSingle("x₁", x1Text);
    const Extended y1 = record.ReadSingle("y₁", y1Text);
    const Extended x2 = record.ReadSingle("x₂", x2Text);
    const Extended y2 = record.ReadSingle("y₂", y2Text);

    // The horizontal square is stored as a double real before the sum, the vertical one is not.
    const Extended heldHorizontalDifference = x1 - x2;
    const double horizontalDifference = RoundToDouble(heldHorizontalDifference);
    const Extended heldHorizontal = pow(horizontalDifference, 2.0, reports);
    const double horizontal = RoundToDouble(heldHorizontal);
    const Extended heldVerticalDifference = y1 - y2;
    const double verticalDifference = RoundToDouble(heldVerticalDifference);
    const Extended vertical = pow(verticalDifference, 2.0, reports);
    const Extended heldSum = vertical + horizontal;
    const double sumOfSquares = RoundToDouble(heldSum);
    const Extended heldDistance = sqrt(sumOfSquares, reports);
    const double distance = RoundToDouble(heldDistance);

    record.Begin("d");
    record.Then("√((x₁ − x₂)² + (y₁ − y₂)²)");
    record.Then("√(({} − {})² + ({} − {})²)", x1, x2, y1, y2);
    record.Then(Both(Rounding(heldHorizontalDifference, horizontalDifference),
                     Rounding(heldVerticalDifference, verticalDifference)),
                "√({}² + {}²)", Extended(horizontalDifference), Extended(verticalDifference));
    record.Then(Rounding(heldHorizontal, horizontal), "√({} + {})", Extended(horizontal), vertical);
    record.Then(Rounding(heldSum, sumOfSquares), "√{}", Extended(sumOfSquares));
    record.Then("{}", heldDistance);
    record.Kept(heldDistance, distance);
    record.ResultShown(distance);
    return RealToText(distance, settings.decimalSeparator);
}

std::string GreatestCommonFactor(std::string_view mText, std::string_view nText,
                                 const CalculationSettings& settings, Working* working) {
    WorkingRecorder record(working, settings);
    const std::int64_t m = record.ReadInteger("m", mText);
    const std::int64_t n = record.ReadInteger("n", nText);

    // Euclid on the magnitudes, in 64 bits: the factor of -2147483648 and 0 is 2147483648, the
    // one result beyond the 32-bit range, and it is shown in full.
    const auto magnitude = [&](std::string_view name, std::int64_t value) {
        record.Begin(name);
        if (value < 0) {
            record.Then("|{}|", value);
        }
        record.Then("{}", std::abs(value));
        return std::abs(value);
    };
    const std::int64_t mMagnitude = magnitude("|m|", m);
    const std::int64_t nMagnitude = magnitude("|n|", n);
    std::int64_t dividend = std::max(mMagnitude, nMagnitude);
    std::int64_t divisor = std::min(mMagnitude, nMagnitude);
    const bool divided = divisor != 0;
    while (divisor != 0) {
        const std::int64_t remainder = dividend % divisor;
        record.Words("{} = {} × {} + {}", dividend, dividend / divisor, divisor, remainder);
        dividend = divisor;
        divisor = remainder;
    }
    const std::string_view conclusion =
        divided        ? "The last division leaves no remainder, so the factor is its divisor"
        : dividend > 0 ? "Every whole number divides 0, so the factor is the other number"
                       : "Both numbers are 0, and the factor is given as 0";
    record.Begin("GCF", conclusion);
    record.Then("{}", dividend);
    return std::to_string(dividend);
}

} // namespace halvorix
