// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_checks.h"

#include "number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace halvorix {

namespace {

// The hint's words, shared by the window and the working.
constexpr std::string_view kReadInRadians = "The angle was read in radians: ";
constexpr std::string_view kChooseDegrees =
    ". To type angles in degrees, choose Angles \u203A Degrees.";

// The angle in radians in degrees, as the hint writes it: by the rule of the results, since the
// window shows it, and the entry says the window's hint with the same number.
std::string HintDegrees(float angle, char decimalSeparator) {
    return RealToText(double(angle) * (180.0 / std::numbers::pi), decimalSeparator) + kDegreeSign;
}

// The three sides, shortest first.
std::array<float, 3> Sorted(float a, float b, float c) {
    std::array sides = {a, b, c};
    std::ranges::sort(sides);
    return sides;
}

} // namespace

bool InsideStraightAngle(float angle, AngleUnit unit) {
    const float straight = unit == AngleUnit::Degrees ? 180.0f : std::numbers::pi_v<float>;
    return angle > 0.0f && angle < straight;
}

bool BeyondAnyTriangle(float angle) {
    return std::abs(angle) > std::numbers::pi_v<float>;
}

std::string DegreesHintText(float angle, char decimalSeparator) {
    return std::string(kReadInRadians) + HintDegrees(angle, decimalSeparator) +
           std::string(kChooseDegrees);
}

SidesFigure FigureOfSides(float a, float b, float c) {
    if (!(a > 0.0f && b > 0.0f && c > 0.0f)) {
        return SidesFigure::NotASide;
    }
    const auto [shortest, middle, longest] = Sorted(a, b, c);
    // The gap between two single reals is exact in extended precision unless the middle side is
    // below 2⁻⁴⁰ of the longest; then the rounded gap is still far longer than the shortest side,
    // so the comparison is decided as in exact numbers.
    const Extended gap = Extended(longest) - Extended(middle);
    if (gap < Extended(shortest)) {
        return SidesFigure::Triangle;
    }
    return gap == Extended(shortest) ? SidesFigure::Flat : SidesFigure::TooShort;
}

bool IsPosition(float n) {
    return n >= 1.0f && std::trunc(n) == n;
}

HeartFigure FigureOfHeartRange(Extended maximum, Extended reserve) {
    if (maximum <= Extended(0.0f)) {
        return HeartFigure::NoMaximum;
    }
    return reserve <= Extended(0.0f) ? HeartFigure::RestingAtMaximum : HeartFigure::Range;
}

void RemarkOnAngle(WorkingRecorder& record, float angle, AngleUnit unit) {
    if (!record.active()) {
        return;
    }
    if (InsideStraightAngle(angle, unit)) {
        return;
    }
    const AngleValue read{angle, unit};
    if (unit == AngleUnit::Degrees) {
        record.Remark("No triangle has an angle of {}: every angle of a triangle is more than 0° "
                      "and less than 180°",
                      read);
    } else if (BeyondAnyTriangle(angle)) {
        record.Remark(std::string(kReadInRadians) + "{} is " +
                          WithMinusSign(HintDegrees(angle, record.decimalSeparator())) +
                          ", and no triangle has such an angle" + std::string(kChooseDegrees),
                      read);
    } else {
        record.Remark("No triangle has an angle of {}: every angle of a triangle is more than 0 "
                      "rad and less than π rad",
                      read);
    }
}

void RemarkOnSide(WorkingRecorder& record, Extended side) {
    if (record.active() && !(side > Extended(0.0f))) {
        record.Remark("No triangle has a side of {}: every side of a triangle is longer than 0",
                      side);
    }
}

void RemarkOnSides(WorkingRecorder& record, Extended a, Extended b, Extended c) {
    if (!record.active()) {
        return;
    }
    // exact: each is a single real
    const auto [shortest, middle, longest] =
        Sorted(RoundToSingle(a), RoundToSingle(b), RoundToSingle(c));
    const SidesFigure figure = FigureOfSides(shortest, middle, longest);
    if (figure == SidesFigure::NotASide) {
        for (const Extended side : {a, b, c}) {
            RemarkOnSide(record, side);
        }
        return;
    }
    // The sum is written in the values used, so that it can be checked by hand to their digits.
    if (figure == SidesFigure::Flat) {
        record.Remark("The sides make a flat triangle, not a real one: {} + {} = {}, so the two "
                      "shorter sides lie along the longest",
                      Extended(shortest), Extended(middle), Extended(longest));
    } else if (figure == SidesFigure::TooShort) {
        record.Remark("No triangle has these sides: {} + {} is less than {}, and any two sides of "
                      "a triangle are together longer than the third",
                      Extended(shortest), Extended(middle), Extended(longest));
    }
}

void RemarkOnTriangle(WorkingRecorder& record, float angle, AngleUnit unit, Extended b,
                      Extended c) {
    RemarkOnAngle(record, angle, unit);
    RemarkOnSide(record, b);
    RemarkOnSide(record, c);
}

void RemarkOnPosition(WorkingRecorder& record, float n) {
    if (record.active() && !IsPosition(n)) {
        record.Remark("n = {} is no position in a sequence: a position is a whole number, 1 or "
                      "more",
                      Extended(n));
    }
}

void RemarkOnHeartRange(WorkingRecorder& record, Extended maximum, Extended reserve,
                        Extended restingRate) {
    if (!record.active()) {
        return;
    }
    switch (FigureOfHeartRange(maximum, reserve)) {
    case HeartFigure::NoMaximum:
        record.Remark("No heart has a maximum rate of {}: at an age of 220 or more, 220 − age is "
                      "not above 0, so these numbers give no real range",
                      maximum);
        break;
    case HeartFigure::RestingAtMaximum:
        record.Remark("The resting rate {} is not below the maximum rate {}: a heart at rest "
                      "beats slower than at its maximum, so these numbers give no real range",
                      restingRate, maximum);
        break;
    case HeartFigure::Range:
        break;
    }
}

} // namespace halvorix
