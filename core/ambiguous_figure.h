// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ambiguous_case.h"
#include "angle_unit.h"

#include <variant>
#include <vector>

namespace halvorix {

// A point of the figure: in the case's own units with y upwards, or in picture pixels with y
// downwards.
struct Point {
    double x = 0;
    double y = 0;
};

using Polygon = std::vector<Point>;

// A box with its sides along the axes: the corner where both coordinates are least, and its size.
// In picture pixels, y downwards, that corner is the top left.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// From the case's units into picture pixels, with one scale for both axes that also turns y
// downwards: a point (x, y) goes to (scale·x + dx, −scale·y + dy).
struct Transform {
    double scale = 1;
    double dx = 0;
    double dy = 0;
};

// Why a solved case is not drawn to scale.
enum class Undrawable {
    NotFinite,
    SideBNotPositive,
    SideCNotPositive,
    AngleOutOfRange,
    LengthsTooUnequal,
};

// Beyond this ratio of the longest to the shortest length the shortest is far below a pixel, and
// the figure would show less than the case holds.
inline constexpr int kLargestRatio = 4000;

// The side of the right angle's little square in picture pixels: about as large as a letter,
// plain to see and small beside a triangle that fills the picture.
inline constexpr double kRightAngleSide = 7;

// The triangles that fit a solved case: the third side of each, larger first. Where side C just
// reaches the other arm of angle A, the two candidates are one and the same length, and the one
// triangle they make has a right angle at its apex.
struct FittingTriangles {
    std::vector<double> thirdSides;
    bool rightAngled = false;
};

// The triangles the solver found to fit the case.
FittingTriangles FittingTrianglesOf(const AmbiguousCase& solved);

// A stored angle in radians, as the figure takes it, from the unit it was read in. Every single
// real strictly between 0 and 180 becomes a double strictly between 0 and π, and no other does, so
// the figure's check of the angle holds in either unit.
double AngleInRadians(float angle, AngleUnit unit);

// The side-side-angle case in its own units: angle A at the origin, side B along the x axis and y
// upwards, with the one transform that fits it into a picture.
struct AmbiguousFigure {
    // The far end of side B, about which side C swings.
    Point baseEnd;
    // Where the drawn part of the other arm of angle A, a ray, ends.
    Point armEnd;
    // Where side C meets the arm: one apex for each triangle, in the order of their third sides.
    std::vector<Point> apexes;
    // The mark of the right angle at the one apex of a right-angled triangle: from a point on the
    // arm towards angle A, through the far corner of the little square, to a point on side C.
    // Empty for any other case.
    Polygon rightAngleMark;
    // Side C swung about the far end of B over the base line, from the base line to the right of
    // it round to the left.
    Polygon arc;
    // Into picture pixels.
    Transform toPicture;
};

// Lays out the case with angle A in radians and sides B and C, and the triangles that fit it, to
// fit the area of a picture, or says why it cannot be drawn faithfully.
std::variant<AmbiguousFigure, Undrawable> LayOutAmbiguousCase(double angle, double sideB,
                                                              double sideC,
                                                              const FittingTriangles& triangles,
                                                              const Rect& area);

} // namespace halvorix
