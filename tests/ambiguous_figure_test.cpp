// SPDX-License-Identifier: GPL-3.0-or-later
// The ambiguous case as a picture needs it: how many triangles fit a solved case, and whether the
// one that fits is the right triangle of the tangent.
#include "core/ambiguous_case.h"

#include <gtest/gtest.h>

namespace halvorix {
namespace {

constexpr AngleUnit kRadians = AngleUnit::Radians;
constexpr AngleUnit kDegrees = AngleUnit::Degrees;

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
    const AmbiguousCase solved = SolveAmbiguousCase(row.angle, row.sideB, row.sideC, row.unit);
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

} // namespace
} // namespace halvorix
