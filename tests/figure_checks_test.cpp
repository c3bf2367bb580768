// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/figure_checks.h"

#include "core/number_text.h"
#include "core/working.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halvorix {
namespace {

struct SidesCase {
    const char* name;
    float a;
    float b;
    float c;
    SidesFigure expected;
};

class Sides : public ::testing::TestWithParam<SidesCase> {};

// Every side above 0, then the two shorter sides against the longest, compared exactly.
TEST_P(Sides, StandAsATriangle) {
    EXPECT_EQ(FigureOfSides(GetParam().a, GetParam().b, GetParam().c), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    FigureChecks, Sides,
    ::testing::Values(SidesCase{"right_triangle", 3, 4, 5, SidesFigure::Triangle},
                      SidesCase{"negative_side", -3, 4, 5, SidesFigure::NotASide},
                      SidesCase{"side_of_zero", 4, 0, 4, SidesFigure::NotASide},
                      SidesCase{"negative_zero_side", 4, -0.0f, 4, SidesFigure::NotASide},
                      SidesCase{"flat", 1, 1, 2, SidesFigure::Flat},
                      SidesCase{"flat_with_the_longest_first", 2, 1, 1, SidesFigure::Flat},
                      SidesCase{"two_sides_too_short", 1, 1, 3, SidesFigure::TooShort},
                      SidesCase{"thin_but_real", 1e-30f, 1, 1, SidesFigure::Triangle},
                      SidesCase{"short_by_one_in_sixteen_million", 16777216, 1, 16777218,
                                SidesFigure::TooShort},
                      SidesCase{"flat_at_the_last_bit", 16777216, 2, 16777218, SidesFigure::Flat},
                      SidesCase{"far_apart_in_size", 1e30f, 1e-30f, 1, SidesFigure::TooShort}),
    [](const auto& info) { return std::string(info.param.name); });

struct AngleCase {
    const char* name;
    float angle;
    AngleUnit unit;
    bool inside;
    bool beyond; // beyond any triangle, read in radians
};

class Angles : public ::testing::TestWithParam<AngleCase> {};

// A triangle's angle lies strictly between 0 and a straight angle; in radians one larger than π
// in size was likely meant in degrees, and the window hints at it.
TEST_P(Angles, StandAsATriangleAngle) {
    EXPECT_EQ(InsideStraightAngle(GetParam().angle, GetParam().unit), GetParam().inside);
    if (GetParam().unit == AngleUnit::Radians) {
        EXPECT_EQ(BeyondAnyTriangle(GetParam().angle), GetParam().beyond);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FigureChecks, Angles,
    ::testing::Values(
        AngleCase{"a_half_radian", 0.5f, AngleUnit::Radians, true, false},
        AngleCase{"zero_radians", 0, AngleUnit::Radians, false, false},
        AngleCase{"negative_within_pi", -0.5f, AngleUnit::Radians, false, false},
        AngleCase{"single_real_nearest_pi", 3.14159265358979f, AngleUnit::Radians, false, false},
        AngleCase{"single_real_below_pi", 3.1415925f, AngleUnit::Radians, true, false},
        AngleCase{"meant_in_degrees", 42, AngleUnit::Radians, false, true},
        AngleCase{"negative_beyond_pi", -4, AngleUnit::Radians, false, true},
        AngleCase{"thirty_degrees", 30, AngleUnit::Degrees, true, false},
        AngleCase{"zero_degrees", 0, AngleUnit::Degrees, false, false},
        AngleCase{"straight_angle", 180, AngleUnit::Degrees, false, false},
        AngleCase{"reflex_angle", 200, AngleUnit::Degrees, false, false},
        AngleCase{"negative_degrees", -30, AngleUnit::Degrees, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PositionCase {
    const char* name;
    float n;
    bool position;
};

class Positions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(Positions, AreWholeNumbersFromOne) {
    EXPECT_EQ(IsPosition(GetParam().n), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    FigureChecks, Positions,
    ::testing::Values(PositionCase{"first", 1, true}, PositionCase{"tenth", 10, true},
                      PositionCase{"between_two_positions", 2.5f, false},
                      PositionCase{"zero", 0, false}, PositionCase{"negative", -3, false},
                      PositionCase{"below_the_first", 0.5f, false},
                      PositionCase{"whole_as_every_large_single", 3e38f, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeartCase {
    const char* name;
    float maximum;
    float reserve;
    HeartFigure expected;
};

class HeartRanges : public ::testing::TestWithParam<HeartCase> {};

TEST_P(HeartRanges, NeedAMaximumAboveTheRestingRate) {
    EXPECT_EQ(FigureOfHeartRange(GetParam().maximum, GetParam().reserve), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    FigureChecks, HeartRanges,
    ::testing::Values(HeartCase{"age_twenty", 200, 130, HeartFigure::Range},
                      HeartCase{"age_at_the_maximum", 0, -60, HeartFigure::NoMaximum},
                      HeartCase{"age_beyond_the_maximum", -30, -90, HeartFigure::NoMaximum},
                      HeartCase{"resting_at_the_maximum", 80, 0, HeartFigure::RestingAtMaximum},
                      HeartCase{"resting_above_the_maximum", 80, -10,
                                HeartFigure::RestingAtMaximum}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr std::string_view kReadInRadians = "The angle was read in radians: ";
constexpr std::string_view kChooseDegrees = ". To type angles in degrees, choose Angles › Degrees.";

// The window's hint for an angle text in radians, as it has always read.
TEST(DegreesHint, SaysTheAngleInDegrees) {
    EXPECT_EQ(DegreesHintText(ReadSingle("30", '.'), '.'),
              "The angle was read in radians: 1718.87338539247°. To type angles in degrees, "
              "choose Angles › Degrees.");
    EXPECT_EQ(DegreesHintText(ReadSingle("0,5e1", ','), ','),
              "The angle was read in radians: 286,478897565412°. To type angles in degrees, "
              "choose Angles › Degrees.");
}

// The entry says the window's hint with the angle before its degrees: the same words and the
// same number of degrees, also where the hint's rounding writes it otherwise than the working's
// would (3.504846 rad is 200.812889145928° by the hint's, 200.812889145927° by the nearest 15
// digits). The angles are positive: the working writes a negative number with its own minus
// sign, and the window with the one of the results.
TEST(DegreesHint, StandsInTheEntryAsInTheWindow) {
    for (const float angle : {30.0f, 42.0f, 3.1416f, 3.504846f, 1e16f, 3e38f}) {
        const std::string hint = DegreesHintText(angle, '.');
        const std::string degrees = hint.substr(
            kReadInRadians.size(), hint.size() - kReadInRadians.size() - kChooseDegrees.size());
        Working working;
        WorkingRecorder record(&working, {AngleUnit::Radians, '.'});
        RemarkOnAngle(record, angle, AngleUnit::Radians);
        ASSERT_EQ(working.remarks.size(), 1u);
        EXPECT_EQ(working.remarks[0], std::string(kReadInRadians) +
                                          NumberText(AngleValue{angle, AngleUnit::Radians}, '.') +
                                          " is " + degrees + ", and no triangle has such an angle" +
                                          std::string(kChooseDegrees));
    }
}

// Numbers that describe a real triangle, position or heart range get no remark.
TEST(FigureRemarks, SayNothingOfARealFigure) {
    Working working;
    WorkingRecorder record(&working, {AngleUnit::Degrees, '.'});
    RemarkOnTriangle(record, 30, AngleUnit::Degrees, 10.0f, 6.0f);
    RemarkOnSides(record, 3.0f, 4.0f, 5.0f);
    RemarkOnPosition(record, 4);
    RemarkOnHeartRange(record, 200.0f, 130.0f, 70.0f);
    EXPECT_TRUE(working.remarks.empty());
}

} // namespace
} // namespace halvorix
