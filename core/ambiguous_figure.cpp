// SPDX-License-Identifier: GPL-3.0-or-later
#include "ambiguous_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace halvorix {

namespace {

// The drawn arm passes the farthest point of side C's circle along it by this factor, so that it
// reads as a ray going on past every apex.
constexpr double kArmReach = 1.15;
// The half circle of side C is drawn as this many straight pieces, each well under a pixel away
// from the true circle.
constexpr int kArcPieces = 128;
// Nor is the right angle's square longer than this share of either side beside it, so that it
// stays inside a small triangle.
constexpr double kRightAngleShare = 1.0 / 3;

std::optional<Undrawable> WhyUndrawable(double angle, double sideB, double sideC,
                                        const std::vector<double>& thirdSides) {
    std::vector<double> lengths{sideB, sideC};
    lengths.insert(lengths.end(), thirdSides.begin(), thirdSides.end());
    const auto finite = [](double value) { return std::isfinite(value); };
    if (!std::isfinite(angle) || !std::all_of(lengths.begin(), lengths.end(), finite)) {
        return Undrawable::NotFinite;
    }
    if (!(sideB > 0)) {
        return Undrawable::SideBNotPositive;
    }
    if (!(sideC > 0)) {
        return Undrawable::SideCNotPositive;
    }
    if (!(angle > 0 && angle < std::numbers::pi)) {
        return Undrawable::AngleOutOfRange;
    }
    const auto [shortest, longest] = std::minmax_element(lengths.begin(), lengths.end());
    if (*longest > kLargestRatio * *shortest) {
        return Undrawable::LengthsTooUnequal;
    }
    return std::nullopt;
}

Point operator+(const Point& a, const Point& b) {
    return {a.x + b.x, a.y + b.y};
}

Point operator-(const Point& a, const Point& b) {
    return {a.x - b.x, a.y - b.y};
}

Point operator*(const Point& point, double factor) {
    return {point.x * factor, point.y * factor};
}

double Distance(const Point& from, const Point& to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// The smallest box that holds the points.
Rect BoundingBox(const Polygon& points) {
    Point least = points.front();
    Point most = least;
    for (const Point& point : points) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

Point Centre(const Rect& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// Maps a box in the case's units, y upwards, onto the middle of an area of the picture, y
// downwards, as large as one scale for both axes allows.
Transform Fitted(const Rect& box, const Rect& area) {
    const double scale = std::min(area.width / box.width, area.height / box.height);
    const Point boxCentre = Centre(box);
    const Point areaCentre = Centre(area);
    return {scale, areaCentre.x - scale * boxCentre.x, areaCentre.y + scale * boxCentre.y};
}

// The point at a distance from one point towards another.
Point Towards(const Point& from, const Point& to, double distance) {
    return from + (to - from) * (distance / Distance(from, to));
}

// The right angle at the apex, between the arm back towards angle A, at the origin, and side C
// towards the far end of B.
Polygon RightAngleMark(const Point& apex, const Point& baseEnd, double side) {
    const Point corner{0, 0};
    const double length = std::min({side, kRightAngleShare * Distance(apex, corner),
                                    kRightAngleShare * Distance(apex, baseEnd)});
    const Point onArm = Towards(apex, corner, length);
    const Point onSideC = Towards(apex, baseEnd, length);
    return {onArm, onArm + onSideC - apex, onSideC};
}

} // namespace

FittingTriangles FittingTrianglesOf(const AmbiguousCase& solved) {
    FittingTriangles triangles;
    triangles.rightAngled = solved.oneRightTriangle;
    for (int index = 0; index < solved.trianglesThatFit; ++index) {
        triangles.thirdSides.push_back((*solved.candidates)[index]);
    }
    return triangles;
}

double AngleInRadians(float angle, AngleUnit unit) {
    return unit == AngleUnit::Degrees ? angle * (std::numbers::pi / 180) : angle;
}

std::variant<AmbiguousFigure, Undrawable> LayOutAmbiguousCase(double angle, double sideB,
                                                              double sideC,
                                                              const FittingTriangles& triangles,
                                                              const Rect& area) {
    if (const std::optional<Undrawable> reason =
            WhyUndrawable(angle, sideB, sideC, triangles.thirdSides)) {
        return *reason;
    }
    const Point along{std::cos(angle), std::sin(angle)};
    AmbiguousFigure figure;
    figure.baseEnd = Point{sideB, 0};
    // Side C's circle reaches no farther than B·cos A + C along the arm, so every apex lies
    // before the arm's end.
    figure.armEnd = along * (kArmReach * std::max(sideB, sideB * along.x + sideC));
    for (const double thirdSide : triangles.thirdSides) {
        figure.apexes.push_back(along * thirdSide);
    }
    for (int piece = 0; piece <= kArcPieces; ++piece) {
        const double turn = std::numbers::pi * piece / kArcPieces;
        figure.arc.push_back(figure.baseEnd + Point{std::cos(turn), std::sin(turn)} * sideC);
    }
    // The arc spans the base line from B − C to B + C; the corner and the arm's end complete
    // what is drawn, the apexes lying on the arm.
    Polygon drawn = figure.arc;
    drawn.push_back(Point{0, 0});
    drawn.push_back(figure.armEnd);
    figure.toPicture = Fitted(BoundingBox(drawn), area);
    if (triangles.rightAngled && figure.apexes.size() == 1) {
        figure.rightAngleMark = RightAngleMark(figure.apexes[0], figure.baseEnd,
                                               kRightAngleSide / figure.toPicture.scale);
    }
    return figure;
}

} // namespace halvorix
