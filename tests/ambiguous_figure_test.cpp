// SPDX-License-Identifier: GPL-3.0-or-later
// The ambiguous case as a picture needs it: how many triangles fit a solved case, whether the one
// that fits is the right triangle of the tangent, and the figure laid out to scale, without any
// window.
#include "core/ambiguous_case.h"
#include "core/ambiguous_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <variant>

namespace halvorix {
namespace {

constexpr AngleUnit kRadians = AngleUnit::Radians;
constexpr AngleUnit kDegrees = AngleUnit::Degrees;

// The case solved as the window solves it, with the angle in the unit given.
AmbiguousCase Solved(std::string_view angle, std::string_view sideB, std::string_view sideC,
                     AngleUnit unit) {
    MathErrorReports reports;
    return SolveAmbiguousCase(angle, sideB, sideC, CalculationSettings{unit, '.'}, reports);
}

struct TrianglesCase {
    const char* name;
    const char* angle;
    AngleUnit unit;
    const char* sideB;
    const char* sideC;
    int trianglesThatFit;
    bool oneRightTriangle;
};

class TrianglesThatFit : public ::testing::TestWithParam<TrianglesCase> {};

// One triangle for each positive candidate of a true triangle's sides and angle, the one right
// triangle at the tangent, and none for any other sides and angle, whatever their candidates.
TEST_P(TrianglesThatFit, CountedWhereTheCaseIsSolved) {
    const TrianglesCase& row = GetParam();
    const AmbiguousCase solved = Solved(row.angle, row.sideB, row.sideC, row.unit);
    EXPECT_EQ(solved.trianglesThatFit, row.trianglesThatFit);
    EXPECT_EQ(solved.oneRightTriangle, row.oneRightTriangle);
}

INSTANTIATE_TEST_SUITE_P(
    AmbiguousCase, TrianglesThatFit,
    ::testing::Values(
        TrianglesCase{"two_triangles", "0.5", kRadians, "10", "6", 2, false},
        TrianglesCase{"two_triangles_in_degrees", "30", kDegrees, "10", "6", 2, false},
        TrianglesCase{"one_triangle", "0.5", kRadians, "3", "5", 1, false},
        TrianglesCase{"second_candidate_exactly_zero", "0.5", kRadians, "10", "10", 1, false},
        TrianglesCase{"both_candidates_negative", "3", kRadians, "5", "1", 0, false},
        TrianglesCase{"no_real_values", "0.5", kRadians, "10", "4", 0, false},
        TrianglesCase{"tangent_in_degrees", "30", kDegrees, "10", "5", 1, true},
        TrianglesCase{"tangent_in_radians", "0.5235988", kRadians, "10", "5", 1, true},
        TrianglesCase{"just_beyond_the_tangent", "30", kDegrees, "10", "5.000003", 2, false},
        TrianglesCase{"tangent_behind_angle_a", "120", kDegrees, "10", "8.660254", 0, false},
        TrianglesCase{"right_angle_third_side_zero", "90", kDegrees, "3", "3", 0, false},
        TrianglesCase{"side_b_negative", "0.5", kRadians, "-10", "6", 0, false},
        TrianglesCase{"side_c_negative_both_candidates_positive", "30", kDegrees, "10", "-5", 0,
                      false},
        TrianglesCase{"straight_angle_one_candidate_positive", "180", kDegrees, "3", "5", 0, false},
        TrianglesCase{"no_angle_one_candidate_positive", "0", kRadians, "3", "3", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The part of the picture that shows: 180 × 180 pixels.
const Rect kVisiblePart{0, 0, 180, 180};

Point InPicture(const Transform& toPicture, const Point& point) {
    return {toPicture.scale * point.x + toPicture.dx, -toPicture.scale * point.y + toPicture.dy};
}

double Distance(const Point& from, const Point& to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// The angle at a corner between the directions to two points, in degrees.
double AngleBetween(const Point& corner, const Point& first, const Point& second) {
    const double turn = std::atan2(first.y - corner.y, first.x - corner.x) -
                        std::atan2(second.y - corner.y, second.x - corner.x);
    return std::abs(std::remainder(turn, 2 * std::numbers::pi)) * 180 / std::numbers::pi;
}

AmbiguousFigure LaidOut(const AmbiguousCase& solved, AngleUnit unit, const Rect& area) {
    const auto laidOut = LayOutAmbiguousCase(AngleInRadians(solved.angle, unit), solved.sideB,
                                             solved.sideC, FittingTrianglesOf(solved), area);
    EXPECT_TRUE(std::holds_alternative<AmbiguousFigure>(laidOut));
    return std::get<AmbiguousFigure>(laidOut);
}

struct DrawnCase {
    const char* name;
    const char* angle;
    AngleUnit unit;
    const char* sideB;
    const char* sideC;
    std::size_t apexes;
};

class FigureToScale : public ::testing::TestWithParam<DrawnCase> {};

// Each apex lies where side C, swung about the far end of B, meets the arm: at C from that end
// within a pixel, on the arm, and everything drawn lies inside the area, as large as it fits.
TEST_P(FigureToScale, ApexesOnSideCInsideTheArea) {
    const DrawnCase& row = GetParam();
    const AmbiguousCase solved = Solved(row.angle, row.sideB, row.sideC, row.unit);
    const AmbiguousFigure figure = LaidOut(solved, row.unit, kVisiblePart);
    const Transform& toPicture = figure.toPicture;
    ASSERT_EQ(figure.apexes.size(), row.apexes);
    const double angle = AngleInRadians(solved.angle, row.unit);
    for (const Point& apex : figure.apexes) {
        const double distance =
            Distance(InPicture(toPicture, figure.baseEnd), InPicture(toPicture, apex));
        EXPECT_LT(std::abs(distance - solved.sideC * toPicture.scale), 1);
        EXPECT_NEAR(std::atan2(apex.y, apex.x), angle, 1e-12);
    }
    Polygon outline = figure.arc;
    outline.push_back(Point{0, 0});
    outline.push_back(figure.armEnd);
    Point least = InPicture(toPicture, outline.front());
    Point most = least;
    for (const Point& point : outline) {
        const Point shown = InPicture(toPicture, point);
        least = {std::min(least.x, shown.x), std::min(least.y, shown.y)};
        most = {std::max(most.x, shown.x), std::max(most.y, shown.y)};
    }
    const double margin = 1e-9;
    EXPECT_GE(least.x, kVisiblePart.x - margin);
    EXPECT_GE(least.y, kVisiblePart.y - margin);
    EXPECT_LE(most.x, kVisiblePart.x + kVisiblePart.width + margin);
    EXPECT_LE(most.y, kVisiblePart.y + kVisiblePart.height + margin);
    EXPECT_TRUE(std::abs(most.x - least.x - kVisiblePart.width) < margin ||
                std::abs(most.y - least.y - kVisiblePart.height) < margin);
    EXPECT_TRUE(figure.rightAngleMark.empty());
}

INSTANTIATE_TEST_SUITE_P(
    AmbiguousFigure, FigureToScale,
    ::testing::Values(DrawnCase{"two_triangles", "0.5", kRadians, "10", "6", 2},
                      DrawnCase{"two_triangles_in_degrees", "30", kDegrees, "10", "6", 2},
                      DrawnCase{"one_triangle", "0.5", kRadians, "3", "5", 1},
                      DrawnCase{"no_real_values", "0.5", kRadians, "10", "4", 0},
                      DrawnCase{"met_only_behind_angle_a", "3", kRadians, "5", "1", 0},
                      DrawnCase{"all_but_straight", "179.999", kDegrees, "10", "12", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The one right triangle of the tangent has its right angle marked at its apex: from a point on
// the arm, through the far corner of a little square, to a point on side C.
TEST(AmbiguousFigure, RightAngleMarkedAtTheTangent) {
    const AmbiguousCase solved = Solved("30", "10", "5", kDegrees);
    const AmbiguousFigure figure = LaidOut(solved, kDegrees, kVisiblePart);
    ASSERT_EQ(figure.apexes.size(), 1u);
    ASSERT_EQ(figure.rightAngleMark.size(), 3u);
    const Point& apex = figure.apexes[0];
    const Point& onArm = figure.rightAngleMark[0];
    const Point& onSideC = figure.rightAngleMark[2];
    EXPECT_NEAR(AngleBetween(apex, Point{0, 0}, figure.baseEnd), 90, 0.01);
    EXPECT_NEAR(AngleBetween(apex, Point{0, 0}, onArm), 0, 0.01);
    EXPECT_NEAR(AngleBetween(apex, figure.baseEnd, onSideC), 0, 0.01);
    EXPECT_GT(Distance(apex, onArm) * figure.toPicture.scale, 2);
    EXPECT_NEAR(figure.rightAngleMark[1].x, onArm.x + onSideC.x - apex.x, 1e-12);
    EXPECT_NEAR(figure.rightAngleMark[1].y, onArm.y + onSideC.y - apex.y, 1e-12);
}

struct RefusedCase {
    const char* name;
    double angle;
    double sideB;
    double sideC;
    Undrawable reason;
};

class FigureRefused : public ::testing::TestWithParam<RefusedCase> {};

// A case is not drawn where the figure would not be faithful, the first reason in this order
// deciding; the values that are not finite the calculator never gives.
TEST_P(FigureRefused, SaysWhy) {
    const RefusedCase& row = GetParam();
    const auto laidOut = LayOutAmbiguousCase(row.angle, row.sideB, row.sideC, {}, kVisiblePart);
    ASSERT_TRUE(std::holds_alternative<Undrawable>(laidOut));
    EXPECT_EQ(std::get<Undrawable>(laidOut), row.reason);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    AmbiguousFigure, FigureRefused,
    ::testing::Values(
        RefusedCase{"infinite_side_b", 0.5, kInfinity, 6.0, Undrawable::NotFinite},
        RefusedCase{"angle_not_a_number", kNan, 10.0, 6.0, Undrawable::NotFinite},
        RefusedCase{"side_b_negative", 0.5, -10.0, 6.0, Undrawable::SideBNotPositive},
        RefusedCase{"side_c_zero", 0.5, 3.0, 0.0, Undrawable::SideCNotPositive},
        RefusedCase{"angle_zero", 0.0, 3.0, 5.0, Undrawable::AngleOutOfRange},
        RefusedCase{"angle_beyond_a_half_turn", 4.0, 3.0, 5.0, Undrawable::AngleOutOfRange},
        RefusedCase{"sides_5000_times_apart", 0.5, 1.0, 5000.0, Undrawable::LengthsTooUnequal}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace halvorix
