// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "angle_unit.h"
#include "numeric.h"
#include "working.h"

#include <string>

namespace halvorix {

// Whether the numbers of a calculation describe a real figure: a triangle, a position in a
// sequence, a heart range. The calculators take any number as designed and give their results
// all the same; these rules only let the working say plainly, as the entry's last lines, where
// the numbers describe none.

// Whether a stored angle lies strictly between 0 and a straight angle, as every angle of a
// triangle does. No single real is π: the one nearest to it lies just above it, so an angle in
// radians lies below π exactly when it lies below that single real, and π typed to any number of
// digits is no such angle, as 180 is none in degrees.
bool InsideStraightAngle(float angle, AngleUnit unit);

// Whether an angle read in radians is larger than π in size, the single real nearest to π being
// the bound: no triangle has such an angle, and it was likely meant in degrees.
bool BeyondAnyTriangle(float angle);

// The hint the window shows beside the result for an angle beyond any triangle: that it was read
// in radians, what that makes in degrees, and where the student chooses degrees.
std::string DegreesHintText(float angle, char decimalSeparator);

// How three lengths stand as the sides of a triangle.
enum class SidesFigure {
    Triangle, // every side above 0, and any two together longer than the third
    NotASide, // a side of 0 or less
    Flat,     // the two shorter sides together exactly as long as the longest
    TooShort, // the two shorter sides together shorter than the longest
};
SidesFigure FigureOfSides(float a, float b, float c);

// Whether n is a position in a sequence: a whole number, 1 or more.
bool IsPosition(float n);

// How the maximum heart rate and the reserve above the resting rate stand as a heart range.
enum class HeartFigure {
    Range,            // a maximum above 0 and a resting rate below it
    NoMaximum,        // a maximum rate of 0 or less: an age of 220 or more
    RestingAtMaximum, // a resting rate at or above the maximum: a reserve of 0 or less
};
HeartFigure FigureOfHeartRange(Extended maximum, Extended reserve);

// Each says as remarks of the entry where its numbers describe no real figure, and nothing
// where they do; without a working each does nothing, so a calculation without one pays only a
// pointer test. A side or a position is a single real as read, passed as the Extended the
// calculator holds it in.

// An angle of a triangle, read in the unit given; in radians one beyond any triangle is said
// with the window's hint.
void RemarkOnAngle(WorkingRecorder& record, float angle, AngleUnit unit);
// One side of a triangle.
void RemarkOnSide(WorkingRecorder& record, Extended side);
// The three sides of a triangle: each one of 0 or less, or else how they break the triangle
// inequality.
void RemarkOnSides(WorkingRecorder& record, Extended a, Extended b, Extended c);
// An angle of a triangle, read in the unit given, and the two sides beside it.
void RemarkOnTriangle(WorkingRecorder& record, float angle, AngleUnit unit, Extended b, Extended c);
// The position n of a term.
void RemarkOnPosition(WorkingRecorder& record, float n);
// The heart range from its maximum, its reserve and the resting rate, each as the calculator
// held it.
void RemarkOnHeartRange(WorkingRecorder& record, Extended maximum, Extended reserve,
                        Extended restingRate);

} // namespace halvorix
