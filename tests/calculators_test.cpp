// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ambiguous_case.h"
#include "core/distance_factor.h"
#include "core/errors.h"
#include "core/heart_range.h"
#include "core/numeric.h"
#include "core/quadratic.h"
#include "core/sequence.h"
#include "core/triangle.h"
#include "tests/support/outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace halvorix {
namespace {

using support::Failure;
using support::kNoFailure;
using support::kOverflow;
using support::kVariantError;

// Calls the calculators with the texts a user would enter and compares complete outcomes: the
// raised error as text, the numbers behind an answer, or the collected math error reports. Two
// parameterized suites run tables of rows through one body each, one for conversion order and one
// for the ambiguous triangle case. Two plain tests cover a domain error that still yields a result
// and a calculation that follows a failed one. Calculators that can report a math error take a
// report list owned by the caller.
constexpr AngleUnit kRadians = AngleUnit::Radians;
constexpr AngleUnit kDegrees = AngleUnit::Degrees;
// The designed settings: radians, and the full stop as the decimal separator.
constexpr CalculationSettings kDesigned;

// A row passes on its failure text alone; whatever the calculation returns is discarded, which
// lets calculators with different result types share one table.
struct OrderCase {
    const char* name;
    std::function<void()> calculation;
    std::string failure;
};

class ConversionOrder : public ::testing::TestWithParam<OrderCase> {};

// Texts are converted in the calculator's order and the first failing one decides, whatever
// the texts after it hold; a value beyond the single range fails as soon as it is stored.
TEST_P(ConversionOrder, FirstFailingTextDecides) {
    // The comparison is exact, so the error's class name, its wording and the quoted input all
    // have to stay as they are.
    EXPECT_EQ(Failure(GetParam().calculation), GetParam().failure);
}

// The sequence rows pin down opposite orders. NthTerm converts its numbers before looking at the
// kind, so "1e39" overflows even with "no kind". SequenceStep looks at the kind first and is
// case-sensitive: "arithmetic sequence" matches nothing, and the unreadable terms after it then
// raise no failure.
INSTANTIATE_TEST_SUITE_P(
    Calculators, ConversionOrder,
    ::testing::Values(
        OrderCase{"angle_first_text",
                  [] {
                      MathErrorReports reports;
                      AngleFromSides("Side Across From Angle", "x", "y", kDesigned, reports);
                  },
                  "EConvertError: 'Side Across From Angle' is not a valid floating point value"},
        OrderCase{"angle_overflow_before_next_text",
                  [] {
                      MathErrorReports reports;
                      // 1e39 exceeds the largest single, about 3.4028e38. Converting all texts
                      // before storing any would raise EConvertError for "abc" instead.
                      AngleFromSides("1e39", "abc", "4", kDesigned, reports);
                  },
                  kOverflow},
        OrderCase{"side_third_text",
                  [] {
                      MathErrorReports reports;
                      SideFromSidesAndAngle("1", "2", "Other Side", kDesigned, reports);
                  },
                  "EConvertError: 'Other Side' is not a valid floating point value"},
        OrderCase{"area_second_text", [] { AreaFromSidesAndAngle("1", " ", "1e39", kDesigned); },
                  "EConvertError: ' ' is not a valid floating point value"},
        OrderCase{"ambiguous_initial_texts",
                  [] {
                      MathErrorReports reports;
                      AmbiguousCaseSides("Angle A", "Side B", "Side C", kDesigned, reports);
                  },
                  "EConvertError: 'Angle A' is not a valid floating point value"},
        OrderCase{"quadratic_b_overflows_before_c",
                  [] {
                      MathErrorReports reports;
                      // 4e38 fits easily in a double but not in a single, so this row also fails
                      // if the coefficient is kept in a wider type.
                      SolveQuadratic("1", "4e38", "C", kDesigned, reports);
                  },
                  kOverflow},
        OrderCase{"distance_fourth_text",
                  [] {
                      MathErrorReports reports;
                      PointDistance("0", "0", "1", "Y", kDesigned, reports);
                  },
                  "EConvertError: 'Y' is not a valid floating point value"},
        OrderCase{"factor_first_text", [] { GreatestCommonFactor("1.5", "x", kDesigned); },
                  "EConvertError: '1.5' is not a valid integer value"},
        OrderCase{"nth_term_numbers_before_kind",
                  [] { NthTerm("1", "2", "Step", "Choose Sequence Type...", kDesigned); },
                  "EConvertError: 'Step' is not a valid floating point value"},
        OrderCase{"nth_term_step_overflow_before_kind",
                  [] { NthTerm("1", "2", "1e39", "no kind", kDesigned); }, kOverflow},
        OrderCase{"sequence_step_first_term",
                  [] { SequenceStep("Arithmetic Sequence", "Number #1", "1e39", kDesigned); },
                  kVariantError},
        OrderCase{"sequence_step_kind_before_terms",
                  [] { SequenceStep("arithmetic sequence", "Number #1", "Number #2", kDesigned); },
                  kNoFailure},
        OrderCase{"heart_rate_before_age", [] { TargetHeartRange("RHR", "1e39", kDesigned); },
                  "EConvertError: 'RHR' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.name); });

// One triangle given as texts, with the angle read in the row's unit, and the numbers expected
// from it. Candidates are listed larger first, and nullopt stands for no real solution.
struct SolvedCase {
    const char* name;
    const char* angle;
    AngleUnit unit;
    const char* sideB;
    const char* sideC;
    AmbiguousCase expected;
};

class AmbiguousCaseNumbers : public ::testing::TestWithParam<SolvedCase> {};

// The numbers behind the texts: the inputs as read and the candidates exactly as their texts show
// them. At the tangent the two candidates are the same number, −p/2; one step of side C beyond
// it they are two.
TEST_P(AmbiguousCaseNumbers, InputsAsReadAndCandidatesAsShown) {
    const SolvedCase& row = GetParam();
    const CalculationSettings settings{row.unit, '.'};
    MathErrorReports reports;
    const AmbiguousCase solved =
        SolveAmbiguousCase(row.angle, row.sideB, row.sideC, settings, reports);
    // Equality is exact, without a tolerance: the expected decimals are written out in full, so a
    // change in the last bit of any rounding step fails the row.
    EXPECT_EQ(solved.angle, row.expected.angle);
    EXPECT_EQ(solved.sideB, row.expected.sideB);
    EXPECT_EQ(solved.sideC, row.expected.sideC);
    EXPECT_EQ(solved.candidates, row.expected.candidates);
    // Solves the same texts a second time through the text interface, so the two entry points
    // cannot drift apart.
    EXPECT_EQ(AmbiguousCaseTexts(solved, settings.decimalSeparator),
              AmbiguousCaseSides(row.angle, row.sideB, row.sideC, settings, reports));
    // Covers both calculations above, and also the row without real solutions: that outcome is an
    // empty result, not a math error.
    EXPECT_TRUE(reports.empty());
}

// Side C lies across from the angle, so B·sin(A) decides the count. For 0.5 radians and B = 10 it
// is about 4.794: C = 6 gives two candidates, C = 4 none, and C = 10, equal to B, makes the second
// one zero. At 30 degrees it is 5, the tangent.
INSTANTIATE_TEST_SUITE_P(
    Calculators, AmbiguousCaseNumbers,
    ::testing::Values(
        SolvedCase{
            "two_triangles",
            "0.5",
            kRadians,
            "10",
            "6",
            {0.5f, 10.0f, 6.0f, std::array{12.383471965789794921875, 5.168179035186767578125}}},
        SolvedCase{"second_candidate_exactly_zero",
                   "0.5",
                   kRadians,
                   "10",
                   "10",
                   {0.5f, 10.0f, 10.0f, std::array{17.5516510009765625, 0.0}}},
        SolvedCase{"no_real_values", "0.5", kRadians, "10", "4", {0.5f, 10.0f, 4.0f, std::nullopt}},
        SolvedCase{
            "tangent_in_degrees",
            "30",
            kDegrees,
            "10",
            "5",
            {30.0f, 10.0f, 5.0f, std::array{8.66025447845458984375, 8.66025447845458984375}}},
        SolvedCase{"just_beyond_the_tangent_in_degrees",
                   "30",
                   kDegrees,
                   "10",
                   "5.000003",
                   {30.0f, 10.0f, 5.00000286102294921875f,
                    std::array{8.6664309799671173095703125, 8.6540779769420623779296875}}},
        SolvedCase{"tangent_in_radians",
                   "0.5235988",
                   kRadians,
                   "10",
                   "5",
                   {0.52359879016876220703125f, 10.0f, 5.0f,
                    std::array{8.6602535247802734375, 8.6602535247802734375}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The math error box comes once, and the calculation then finishes with "NAN".
TEST(MathErrorReports, AngleOfImpossibleTriangleReportsOnceThenShowsNan) {
    MathErrorReports reports;
    // The cosine would be (3² + 4² − 10²) / (2·3·4) = −3.125, outside the domain of acos.
    EXPECT_EQ(AngleFromSides("10", "3", "4", kDesigned, reports), "NAN");
    EXPECT_EQ(reports, std::vector<std::string>{"acos: DOMAIN error"});
}

// A failure ends the calculation at once, and the next one starts clean.
TEST(FaultRecovery, NextCalculationIsUnaffected) {
    MathErrorReports reports;
    // The leading coefficient 0 makes the divisor 2a zero.
    EXPECT_THROW(SolveQuadratic("0", "-2", "3", kDesigned, reports), EZeroDivide);
    // Has to come between the two calculations, so that the second does not start from the
    // floating-point state the fault left.
    ResetFloatingPointEnvironment();
    // x² − 3x + 2 has discriminant 9 − 8 = 1, giving (3 ± 1) / 2, larger root first. std::get
    // throws if the result holds another alternative than a pair of texts.
    EXPECT_EQ(std::get<TextPair>(SolveQuadratic("1", "-3", "2", kDesigned, reports)),
              (TextPair{"2", "1"}));
    // The list is shared by both calls, so this also shows that the division by zero was thrown
    // without being reported.
    EXPECT_TRUE(reports.empty());
}

} // namespace
} // namespace halvorix
