// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ambiguous_case.h"
#include "core/distance_factor.h"
#include "core/heart_range.h"
#include "core/number_text.h"
#include "core/quadratic.h"
#include "core/sequence.h"
#include "core/triangle.h"
#include "core/working.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace halvorix {
namespace {

// Checks how a calculation's working, the steps that lead to its result, is written as text, and
// that recording it leaves the result unchanged. Tables of cases first drive the small pieces:
// numbers put into patterns, hand-built workings turned into lines, workings joined, and typed
// inputs recorded. A WorkingRecorder writes into a Working owned by the test, and WorkingLines
// then gives the text to compare. The last tests run the calculators on random inputs, once with a
// Working and once without, and use LastValue to match the end of a result's line with the
// returned text.
struct FilledCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> numbers;
    const char* expected;
};

// The fixture is empty because the test body builds what it needs from its parameter, so no state
// passes from one case to the next. The other parameterised fixtures here work the same way.
class Notation : public ::testing::TestWithParam<FilledCase> {};

// A negative number right after an operator stands in parentheses, and so does a number in
// exponent form before a square; a number that opens the expression, a bracket or words stands as
// it is. A negative number after a negation, a subtraction or an addition has its sign joined
// with the one before it, unless it is squared.
TEST_P(Notation, PutsNumbersIntoTheExpression) {
    // The numbers fill the "{}" places from left to right, so a case needs as many numbers as its
    // pattern has places, in reading order.
    EXPECT_EQ(Filled(GetParam().pattern, GetParam().numbers), GetParam().expected);
}

// The patterns and numbers use the minus sign "−", while an exponent keeps the plain hyphen, as in
// 1E-5. Two signs that meet are merged: "{} − {}" with 9 and −8 gives "9 + 8", and "−{}" with
// −22.29… gives 22.29…. A square blocks the merging, since 9 − (−8)² is not 9 + 8². The function
// at the end turns the case name into the test's name, so names must be unique within the suite
// and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Working, Notation,
    ::testing::Values(
        FilledCase{"negative_after_an_operator", "{} × {}", {"9", "−8"}, "9 × (−8)"},
        FilledCase{"negative_divisor", "{} / {}", {"9", "−8"}, "9 / (−8)"},
        FilledCase{"negative_opening_the_expression", "{} + {}", {"−5", "3"}, "−5 + 3"},
        FilledCase{
            "negative_squared", "{}² − 4 × {} × {}", {"−3", "1", "−2"}, "(−3)² − 4 × 1 × (−2)"},
        FilledCase{"exponent_form_squared", "{}² + {}²", {"1E20", "2.5"}, "(1E20)² + 2.5²"},
        FilledCase{"exponent_form_in_a_product", "4 × {}", {"1E-5"}, "4 × 1E-5"},
        FilledCase{"negative_exponent_in_a_subtraction", "4 − {}", {"1E-5"}, "4 − 1E-5"},
        FilledCase{
            "negative_opening_a_parenthesis", "({} − 1) × {}", {"−2", "−3"}, "(−2 − 1) × (−3)"},
        FilledCase{"negative_between_bars", "|{}|", {"−12"}, "|−12|"},
        FilledCase{"negation_of_a_negative",
                   "(−{} + {}) / (2 × {})",
                   {"−22.2943439483643", "1", "−1"},
                   "(22.2943439483643 + 1) / (2 × (−1))"},
        FilledCase{"negation_of_a_positive", "(−{} − {}) / 2", {"3", "1"}, "(−3 − 1) / 2"},
        FilledCase{"subtraction_of_a_negative", "{} − {}", {"9", "−8"}, "9 + 8"},
        FilledCase{"addition_of_a_negative", "{} + {}", {"9", "−8"}, "9 − 8"},
        FilledCase{
            "addition_of_a_negative_in_exponent_form", "{} + {}", {"9", "−1E-5"}, "9 − 1E-5"},
        FilledCase{"subtraction_of_a_negative_squared", "{} − {}²", {"9", "−8"}, "9 − (−8)²"},
        FilledCase{"root_of_a_negative", "√{}", {"−4"}, "√(−4)"},
        FilledCase{"value_alone", "{}", {"−13"}, "−13"},
        FilledCase{"negative_in_words", "n = {} is not above 1", {"−2"}, "n = −2 is not above 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The working is built by hand, without a recorder, so these cases test the rendering alone. Its
// initialiser gives, in order, a heading, the input lines, the steps, the failure text and, where
// present, the remarks. A line in turn holds its words, its name, its links and the reason it may
// fail.
struct LinesCase {
    const char* name;
    Working working;
    std::vector<std::string> expected;
};

class Rendering : public ::testing::TestWithParam<LinesCase> {};

// One line a step, "=" between equal values and "≈" where a value was rounded to be stored, the
// failure said at the end of the line where it arose.
TEST_P(Rendering, WritesOneStepALine) {
    EXPECT_EQ(WorkingLines(GetParam().working), GetParam().expected);
}

// Short names for the two relations keep the nested initialisers of the table below readable.
constexpr Relation kEqual = Relation::Equal;
constexpr Relation kApproximate = Relation::Approximate;

// The designed settings: radians, and the full stop as the decimal separator.
constexpr CalculationSettings kDesigned;
// Passed by itself to functions that take a separator and not whole settings, and paired with a
// unit where a test chooses between radians and degrees.
constexpr char kPoint = '.';

// The failure text joins the last step, or the last input if there are no steps, or stands as a
// line of its own if there is neither. The reason kept with that line follows as ", since 2A = 0".
// Remarks come after it on lines of their own, and an empty heading yields no line. In the
// direction case U+202E, U+2069 and U+200F vanish from both the quoted input and the message,
// while the Hebrew letter U+05D0 stays, because it is text and not a control character.
INSTANTIATE_TEST_SUITE_P(
    Working, Rendering,
    ::testing::Values(
        LinesCase{
            "equal_then_rounded",
            {"",
             {{"", "A", {{kEqual, "0.1234567891"}, {kApproximate, "0.12345679"}}, ""}},
             {{"",
               "√D",
               {{kEqual, "√2"}, {kEqual, "1.4142135623731"}, {kApproximate, "1.41421353816986"}},
               ""}},
             ""},
            {"A = 0.1234567891 ≈ 0.12345679", "√D = √2 = 1.4142135623731 ≈ 1.41421353816986"}},
        LinesCase{"words_alone_and_before_a_name",
                  {"",
                   {},
                   {{"18 = 1 × 12 + 6", "", {}, ""},
                    {"The last division leaves no remainder", "GCF", {{kEqual, "6"}}, ""}},
                   ""},
                  {"18 = 1 × 12 + 6", "The last division leaves no remainder: GCF = 6"}},
        LinesCase{"failure_with_its_why",
                  {"",
                   {{"", "A", {{kEqual, "0"}}, ""}},
                   {{"", "x₁", {{kEqual, "(−2 + 2) / (2 × 0)"}, {kEqual, "0 / 0"}}, "2A = 0"}},
                   "Invalid floating point operation"},
                  {"A = 0",
                   "x₁ = (−2 + 2) / (2 × 0) = 0 / 0: Invalid floating point operation, since 2A = "
                   "0"}},
        LinesCase{"remarks_after_the_failure",
                  {"",
                   {{"", "A", {{kEqual, "0"}}, ""}},
                   {{"", "x₁", {{kEqual, "0 / 0"}}, "2A = 0"}},
                   "Invalid floating point operation",
                   {"With A = 0 the equation is linear", "A second remark"}},
                  {"A = 0", "x₁ = 0 / 0: Invalid floating point operation, since 2A = 0",
                   "With A = 0 the equation is linear", "A second remark"}},
        LinesCase{"failure_at_an_input",
                  {"",
                   {{"", "A", {{kEqual, "'abc'"}}, ""}},
                   {},
                   "'abc' is not a valid floating point value"},
                  {"A = 'abc': 'abc' is not a valid floating point value"}},
        LinesCase{"typed_direction_overrides_taken_out",
                  {"",
                   {{"", "A", {{kEqual, "'\u202Eabc\u2069\u05D0\u200F'"}}, ""}},
                   {},
                   "'\u202Eabc\u2069\u05D0\u200F' is not a valid floating point value"},
                  {"A = 'abc\u05D0': 'abc\u05D0' is not a valid floating point value"}},
        LinesCase{"failure_before_any_line",
                  {"", {}, {}, "Invalid variant type conversion"},
                  {"Invalid variant type conversion"}},
        LinesCase{
            "heading_first",
            {"Aglebra › Greatest common factor",
             {{"", "m", {{kEqual, "'x'"}}, ""}},
             {},
             "'x' is not a valid integer value"},
            {"Aglebra › Greatest common factor", "m = 'x': 'x' is not a valid integer value"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The position `from` counts workings, not lines, while the expected first lines are indexes into
// the joined lines that come back.
struct JoinedCase {
    const char* name;
    std::vector<std::vector<std::string>> workings;
    std::size_t from;
    JoinedWorking expected;
};

class Joining : public ::testing::TestWithParam<JoinedCase> {};

// The workings of a run as one text: one blank line between two, each working's first line
// known; from a position on, the lines that the later workings add after the earlier ones.
TEST_P(Joining, PartsTheWorkingsByABlankLine) {
    // Lines and first-line positions are compared separately, so a failure shows which of the two
    // went wrong.
    const JoinedWorking joined = JoinWorkings(GetParam().workings, GetParam().from);
    EXPECT_EQ(joined.lines, GetParam().expected.lines);
    EXPECT_EQ(joined.firstLines, GetParam().expected.firstLines);
}

// Its four lines fix the positions expected below: they take indexes 0 to 3, the blank line takes
// 4, and a working that follows begins at 5.
const std::vector<std::string> kFactorWorking = {"Aglebra › Greatest common factor", "m = 12",
                                                 "n = 18", "gcf(12, 18) = 6"};
const std::vector<std::string> kFailedWorking = {
    "Aglebra › Roots of a quadratic", "A = 'x': 'x' is not a valid floating point value"};

// Joining from position 1 still starts with the blank line, because the result is meant to follow
// lines that are already there; the second working's first line is therefore 1 and not 0. When no
// working is left from that position on, no blank line is produced either.
INSTANTIATE_TEST_SUITE_P(
    Working, Joining,
    ::testing::Values(JoinedCase{"no_working", {}, 0, {{}, {}}},
                      JoinedCase{"one_working", {kFactorWorking}, 0, {kFactorWorking, {0}}},
                      JoinedCase{"two_workings",
                                 {kFactorWorking, kFailedWorking},
                                 0,
                                 {{"Aglebra › Greatest common factor", "m = 12", "n = 18",
                                   "gcf(12, 18) = 6", "", "Aglebra › Roots of a quadratic",
                                   "A = 'x': 'x' is not a valid floating point value"},
                                  {0, 5}}},
                      JoinedCase{"the_lines_a_second_working_adds",
                                 {kFactorWorking, kFailedWorking},
                                 1,
                                 {{"", "Aglebra › Roots of a quadratic",
                                   "A = 'x': 'x' is not a valid floating point value"},
                                  {1}}},
                      JoinedCase{"nothing_added_after_the_last", {kFactorWorking}, 1, {{}, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A link that repeats the text before it is left out, and storing marks "≈" only where it changed
// the value.
TEST(WorkingRecorder, LeavesOutRepeatsAndMarksRoundings) {
    Working working;
    WorkingRecorder record(&working, kDesigned);
    // Begin opens a line under a name, and the calls after it add links to that line until the
    // next Begin. Here 4 / 2 gives 2, and keeping 2 as a single changes nothing, so the line ends
    // at "= 2" with no "≈".
    record.Begin("x₁");
    record.Then("{} / {}", Extended(4.0), Extended(2.0));
    record.Then("{}", Extended(2.0));
    record.Kept(2.0, 2.0f);
    record.Begin("x");
    record.Then("1 / 3");
    // Both operands are Extended so that the quotient is not rounded to a single at once. Its text
    // 0.333333333333333 then differs from the stored single's 0.333333343267441, which gives Kept
    // a rounding to mark.
    const Extended third = Extended(1.0) / Extended(3.0);
    record.Then("{}", third);
    record.Kept(third, RoundToSingle(third));
    EXPECT_EQ(WorkingLines(working),
              (std::vector<std::string>{"x₁ = 4 / 2 = 2",
                                        "x = 1 / 3 = 0.333333333333333 ≈ 0.333333343267441"}));
}

TEST(WorkingRecorder, RecordsNothingWithoutAWorking) {
    // A null working switches recording off, so a calculator can make the same recorder calls
    // whether or not its caller wants the steps.
    WorkingRecorder record(nullptr, kDesigned);
    EXPECT_FALSE(record.active());
    // Reading must still return the number, since the calculation depends on it even when nothing
    // is recorded.
    EXPECT_EQ(record.ReadSingle("A", "2.5"), 2.5f);
    // These calls have no result to compare; the test asks that they can be made in the usual
    // order without a working to write to.
    record.Begin("D");
    record.Then("{}", Extended(1.0));
    record.Kept(1.0, 1.0f);
    record.ResultShown(1.0f);
    record.Words("no working, no lines");
}

// A result ends its line with its label's text: where the label's rounding writes it otherwise
// than the working's nearest 15 digits, after words that say so, with the working's minus sign
// and, in radians, "rad". The single 0.04637884721159934998 is labelled 0.0463788472115994.
TEST(WorkingRecorder, EndsAResultWithItsLabelsText) {
    const float side = 0.0463788472115994f;
    const AngleValue angle{side, AngleUnit::Radians};
    Working working;
    WorkingRecorder record(&working, kDesigned);
    // The parameter is generic because the results passed in are plain Extended numbers and an
    // AngleValue, each with its own way of being written. ResultShown comes last, since it
    // compares the label's text with the value that Then has just written.
    const auto result = [&](std::string_view name, auto value) {
        record.Begin(name);
        record.Then("{}", value);
        record.ResultShown(value);
    };
    // Widening the single to Extended keeps its value exactly, so the difference in the last digit
    // comes from how the two texts are rounded and not from the conversion.
    result("a", Extended(side));
    result("x₂", Extended(-side));
    result("A", angle);
    result("Area", Extended(0.5f));
    // Pins the label's own text, on which the expected lines below rest. For 0.5 label and working
    // agree, so the "Area" line ends without the extra words.
    EXPECT_EQ(RealToText(side, kPoint), "0.0463788472115994");
    EXPECT_EQ(WorkingLines(working),
              (std::vector<std::string>{
                  "a = 0.0463788472115993, which the label shows as 0.0463788472115994",
                  "x₂ = −0.0463788472115993, which the label shows as −0.0463788472115994",
                  "A = 0.0463788472115993 rad, which the label shows as 0.0463788472115994 rad",
                  "Area = 0.5"}));
}

// Shared by the suites for single and double reals; `expected` is the whole line, name included.
struct InputCase {
    const char* name;
    const char* text;
    const char* expected;
};

class InputLine : public ::testing::TestWithParam<InputCase> {};

// An input is written as the single real the calculator stored, to its nearest 15 digits, with
// the typed number before it when storing changed it and the two are written differently.
TEST_P(InputLine, ShowsTheNumberStored) {
    Working working;
    // The recorder is a temporary, which is enough because the lines live in `working`. The number
    // it returns is not needed here, as the line shows what was stored.
    WorkingRecorder(&working, kDesigned).ReadSingle("A", GetParam().text);
    EXPECT_EQ(WorkingLines(working), std::vector<std::string>{GetParam().expected});
}

// Whether the typed text stays depends on the value, not on its spelling: 2.50 is stored exactly
// and becomes 2.5, while 1.10 is changed by storing and keeps its typed zero before the "≈".
// 0.300000011920929 is changed too, but its stored value has the same 15 digits, so one number is
// enough. Near 2147483500 singles lie 128 apart, which makes 2147483520 the nearest. A leading
// hyphen becomes "−", but a typed "e" and its exponent sign stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Working, InputLine,
    ::testing::Values(
        InputCase{"kept_exactly", "2.25", "A = 2.25"},
        InputCase{"rounded_to_a_single", "0.1234567891", "A = 0.1234567891 ≈ 0.123456791043282"},
        InputCase{"tenth_rounded_to_a_single", "0.733", "A = 0.733 ≈ 0.732999980449677"},
        InputCase{"typed_as_rounded", "1.10", "A = 1.10 ≈ 1.10000002384186"},
        InputCase{"same_number_written_otherwise", "2.50", "A = 2.5"},
        InputCase{"typed_with_the_stored_digits", "0.300000011920929", "A = 0.300000011920929"},
        InputCase{"blanks_left_out", " 3 ", "A = 3"},
        InputCase{"exponent_form", "1e20", "A = 1e20 ≈ 1.00000002004088E20"},
        InputCase{"exponent_form_kept_exactly", "1.52587890625e-5", "A = 1.52587890625E-5"},
        InputCase{"whole_number_in_full", "2147483500", "A = 2147483500 ≈ 2147483520"},
        InputCase{"negative", "-0.2", "A = −0.2 ≈ −0.200000002980232"},
        InputCase{"negative_kept_exactly", "-7", "A = −7"},
        InputCase{"negative_exponent_form", "-1e-5", "A = −1e-5 ≈ −9.99999974737875E-6"}),
    [](const auto& info) { return std::string(info.param.name); });

class VariantInputLine : public ::testing::TestWithParam<InputCase> {};

// The sequence step reads its terms as double reals, written to their nearest 15 digits.
TEST_P(VariantInputLine, ShowsTheDoubleStored) {
    Working working;
    WorkingRecorder(&working, kDesigned).ReadVariantDouble("a₁", GetParam().text);
    EXPECT_EQ(WorkingLines(working), std::vector<std::string>{GetParam().expected});
}

// 0.1 has no exact double, yet its nearest 15 digits read 0.1 again, so no "≈" appears. Digits
// past the fifteenth are rounded off without a mark too: 0.12345678901234567 becomes
// 0.123456789012346. The subnormal 1e-320 has few bits left and visibly changes to
// 9.99988867182683E-321; zeros in front of its exponent lead to the same double, and the typed
// form is kept.
INSTANTIATE_TEST_SUITE_P(
    Working, VariantInputLine,
    ::testing::Values(InputCase{"tenth_in_fifteen_digits", "0.1", "a₁ = 0.1"},
                      InputCase{"negative", "-2", "a₁ = −2"},
                      InputCase{"more_digits_than_fifteen", "0.12345678901234567",
                                "a₁ = 0.123456789012346"},
                      InputCase{"subnormal", "1e-320", "a₁ = 1e-320 ≈ 9.99988867182683E-321"},
                      InputCase{"exponent_beyond_the_reals_reader", "1e-00320",
                                "a₁ = 1e-00320 ≈ 9.99988867182683E-321"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AngleInputCase {
    const char* name;
    const char* text;
    AngleUnit unit;
    const char* expected;
};

class AngleInputLine : public ::testing::TestWithParam<AngleInputCase> {};

// An angle is read as its box reads it, and every number of it carries its unit, the degree sign
// whether or not it was typed, or "rad".
TEST_P(AngleInputLine, ShowsTheAngleStored) {
    Working working;
    // The same unit must be in the settings that the expected line is written for, since the
    // recorder takes the unit from them and not from the typed text.
    WorkingRecorder(&working, {GetParam().unit, kPoint}).ReadAngle("A", GetParam().text);
    EXPECT_EQ(WorkingLines(working), std::vector<std::string>{GetParam().expected});
}

// Blanks around the number and a typed degree sign are dropped before the sign is written afresh,
// so " 60 " and " 60° " give the same line. Singles near 30 lie about 0.000002 apart, so
// 30.00000001 is stored as 30 and both numbers of the line carry the sign.
INSTANTIATE_TEST_SUITE_P(
    Working, AngleInputLine,
    ::testing::Values(
        AngleInputCase{"radians", "0.5", AngleUnit::Radians, "A = 0.5 rad"},
        AngleInputCase{"radians_rounded_to_a_single", "0.733", AngleUnit::Radians,
                       "A = 0.733 rad ≈ 0.732999980449677 rad"},
        AngleInputCase{"negative_radians", "-42", AngleUnit::Radians, "A = −42 rad"},
        AngleInputCase{"degrees_typed_without_sign", " 60 ", AngleUnit::Degrees, "A = 60°"},
        AngleInputCase{"degrees_typed_with_sign", " 60° ", AngleUnit::Degrees, "A = 60°"},
        AngleInputCase{"degrees_rounded_to_a_single", "30.00000001°", AngleUnit::Degrees,
                       "A = 30.00000001° ≈ 30°"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AngleText, CarriesItsUnit) {
    EXPECT_EQ(NumberText(AngleValue{36.5, AngleUnit::Degrees}, kPoint), "36.5°");
    EXPECT_EQ(NumberText(AngleValue{0.5, AngleUnit::Radians}, kPoint), "0.5 rad");
    EXPECT_EQ(NumberText(AngleValue{-0.5, AngleUnit::Radians}, kPoint), "−0.5 rad");
    EXPECT_EQ(NumberText(AngleValue{Extended(1.0) / Extended(3.0), AngleUnit::Degrees}, kPoint),
              "0.333333333333333°");
    // NAN is not a size of angle, so it carries no unit in either setting. AngleAsItsLineEnds
    // makes the same exception.
    EXPECT_EQ(NumberText(AngleValue{std::nanf(""), AngleUnit::Degrees}, kPoint), "NAN");
    EXPECT_EQ(NumberText(AngleValue{std::nanf(""), AngleUnit::Radians}, kPoint), "NAN");
    // The literal was already rounded to a single, and the text shows that stored value to 15
    // digits, not the digits written in the source.
    EXPECT_EQ(NumberText(AngleValue{0.1234567891f, AngleUnit::Degrees}, kPoint),
              "0.123456791043282°");
}

// Every negative number of the working carries the minus sign of its operators; an exponent keeps
// the sign its label shows.
TEST(NumberText, WritesTheMinusSign) {
    // Only the leading sign is exchanged: in "-1.5E-5" the first hyphen becomes "−" and the one in
    // the exponent stays.
    EXPECT_EQ(WithMinusSign("-3"), "−3");
    EXPECT_EQ(WithMinusSign("-1.5E-5"), "−1.5E-5");
    EXPECT_EQ(WithMinusSign("1.5E-5"), "1.5E-5");
    EXPECT_EQ(NumberText(Extended(-2.5), kPoint), "−2.5");
    // The literal 2147483648 does not fit a 32-bit int and so takes a wider type before it is
    // negated, which makes the lowest 32-bit value reachable without overflow.
    EXPECT_EQ(NumberText(std::int64_t{-2147483648}, kPoint), "−2147483648");
    EXPECT_EQ(NumberText(Extended(-0.25), ','), "−0,25");
}

// The expected text is a list because a large angle needs a line of its own before the line with
// the cosine.
struct FunctionCase {
    const char* name;
    float angle;
    AngleUnit unit;
    std::vector<std::string> expected;
};

class FunctionOfAngleLines : public ::testing::TestWithParam<FunctionCase> {};

// The cosine of an angle names the angle with its unit; from 10^15 on the angle is written in
// full, and in degrees its whole turns are taken out first.
TEST_P(FunctionOfAngleLines, WriteTheAngleWithTheDigitsItNeeds) {
    Working working;
    WorkingRecorder record(&working, {GetParam().unit, kPoint});
    const float angle = GetParam().angle;
    // The cosine is computed here and handed over with its angle. Both must use the same unit, or
    // the line would name one angle and show another's cosine.
    record.FunctionOfAngle("cos", "A", {angle, GetParam().unit}, cos(angle, GetParam().unit));
    EXPECT_EQ(WorkingLines(working), GetParam().expected);
}

// The float literals are rounded first, so the lines show the stored whole numbers: 2e15 is
// 1999999973982208, still below 2⁵³, and gets a cosine, while 1e16 is above 2⁵³ and gives NAN
// after a line that says why. For −1e21 degrees, 2777777833446881507 × 360 leaves 200 of
// 1000000020040877342720; the remainder keeps the angle's sign, hence cos(−200°).
INSTANTIATE_TEST_SUITE_P(
    Working, FunctionOfAngleLines,
    ::testing::Values(
        FunctionCase{
            "radians", 2.0f, AngleUnit::Radians, {"cos A = cos(2 rad) = −0.416146836547142"}},
        FunctionCase{"degrees", 120.0f, AngleUnit::Degrees, {"cos A = cos(120°) = −0.5"}},
        FunctionCase{"whole_radians_in_full",
                     2e15f,
                     AngleUnit::Radians,
                     {"cos A = cos(1999999973982208 rad) = −0.977799182233054"}},
        FunctionCase{"whole_turns_of_degrees",
                     -1e21f,
                     AngleUnit::Degrees,
                     {"A = −1000000020040877342720° = −2777777833446881507 × 360° − 200°",
                      "cos A = cos(−200°) = −0.939692620785908"}},
        FunctionCase{"beyond_the_radians_with_a_place_in_the_turn",
                     1e16f,
                     AngleUnit::Radians,
                     {"cos(10000000272564224 rad): no value, since an angle of 2⁵³ = "
                      "9007199254740992 radians or more in size is too large for its place in "
                      "the turn to be known",
                      "cos A = cos(10000000272564224 rad) = NAN"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShortestCase {
    const char* name;
    float value;
    const char* expected;
};

class ShortestSingleText : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestSingleText, IsLaidOutAsEveryNumber) {
    // ShortestText writes a plain hyphen for a negative number, as −2.5f shows; the working's "−"
    // is put in separately by WithMinusSign.
    EXPECT_EQ(ShortestText(GetParam().value, kPoint), GetParam().expected);
}

// 16777217 is 2²⁴ + 1, which no single can hold, so it is already 16777216 when passed in. 1e14f
// needs one digit to be told from its neighbours, yet it is written with the full digits of its
// stored value, 100000000376832. Plain form reaches down to 0.0001, and 0.00001 takes an exponent.
// Negative zero loses its sign, which matters for the read-back test further down.
INSTANTIATE_TEST_SUITE_P(
    Working, ShortestSingleText,
    ::testing::Values(ShortestCase{"one_decimal", 1.1f, "1.1"},
                      ShortestCase{"eight_digits", 0.1234567891f, "0.12345679"},
                      ShortestCase{"whole_number_past_two_to_24", 16777217.0f, "16777216"},
                      ShortestCase{"whole_number_filled_with_zeros", 1e14f, "100000000376832"},
                      ShortestCase{"smallest_plain", 0.0001f, "0.0001"},
                      ShortestCase{"small_in_exponent_form", 0.00001f, "1E-5"},
                      ShortestCase{"large_in_exponent_form", 3e38f, "3E38"},
                      ShortestCase{"smallest_subnormal", 1e-45f, "1E-45"},
                      ShortestCase{"negative", -2.5f, "-2.5"},
                      ShortestCase{"negative_zero", -0.0f, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShortestText, FollowsTheDecimalSeparator) {
    EXPECT_EQ(ShortestText(2.5f, ','), "2,5");
    // A literal without the f suffix is a double, so this line covers the separator for double
    // reals as well.
    EXPECT_EQ(ShortestText(0.1, ','), "0,1");
    EXPECT_EQ(ShortestText(1.5e-5f, ','), "1,5E-5");
}

// 1.7e308 lies far beyond the range of a single, so it would not survive if a double were narrowed
// on the way to its text.
TEST(ShortestText, DoubleRealsTakeTheirOwnShortestDigits) {
    EXPECT_EQ(ShortestText(0.1, kPoint), "0.1");
    EXPECT_EQ(ShortestText(1e-20, kPoint), "1E-20");
    EXPECT_EQ(ShortestText(1.7e308, kPoint), "1.7E308");
}

// The shortest text of any finite single real reads back, through the calculators' reader, as
// that single real.
TEST(ShortestText, ReadsBackAsTheSameSingle) {
    // The fixed seed gives the same sequence of bit patterns on each run, so a failure can be
    // repeated.
    std::mt19937 random(20261217);
    for (int i = 0; i < 20000; ++i) {
        // Random bits, unlike uniformly drawn numbers, reach all sizes of exponent, subnormals
        // included. The cast to 32 bits is needed because the generator's result type may be
        // wider, and bit_cast demands equal sizes.
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Infinities and NANs come up among random bits and have no digits to read back. Zero is
        // left out because −0 is written "0", so its sign bit could not return.
        if (!std::isfinite(value) || value == 0.0f) {
            continue;
        }
        // Comparing the bits demands the identical single, with no tolerance. The assertion ends
        // the test at the first mismatch and prints the text that caused it.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadSingle(ShortestText(value, kPoint), kPoint)),
                  std::bit_cast<std::uint32_t>(value))
            << ShortestText(value, kPoint);
    }
}

// The last value of a result's line is the result's text, character for character but for the
// minus sign and the unit of an angle in radians, and asking for the working changes no result.
// The line ends with it after its last "=" or "≈", or where the label writes the result otherwise
// than the working, after the words that say so.
std::string LastValue(const Working& working, std::string_view name) {
    // Including " = " in the prefix keeps a short name from matching a longer one that begins with
    // it. The first line that matches decides, so later lines of the same name are not looked at.
    const std::string start = std::string(name) + " = ";
    for (const std::string& line : WorkingLines(working)) {
        if (line.starts_with(start)) {
            std::size_t end = 0;
            // The mark that ends furthest right wins, whichever kind it is. In "a =
            // 0.0463788472115993, which the label shows as 0.0463788472115994" the words end after
            // the "=", so the second number is returned. Sizes count bytes, as positions do, so
            // the three-byte "≈" is skipped whole.
            for (const std::string_view mark : {" = ", " ≈ ", ", which the label shows as "}) {
                if (const std::size_t at = line.rfind(mark); at != std::string::npos) {
                    end = std::max(end, at + mark.size());
                }
            }
            return line.substr(end);
        }
    }
    // This text equals no result, so a missing line fails the caller's comparison and the message
    // names the line that was not found.
    return "no line " + std::string(name);
}

// An angle result's label text as its line ends: with the minus sign of the working, and a
// number of radians also carries "rad".
std::string AngleAsItsLineEnds(const std::string& label, AngleUnit unit) {
    // In degrees the label already ends with its own sign, so only radians need a unit added.
    const bool radians = unit == AngleUnit::Radians && label != "NAN";
    return WithMinusSign(label) + (radians ? " rad" : "");
}

// A side whose label rounds it otherwise than the working: the line still ends with the label's
// text.
TEST(Working, LastValueOfALabelledResultIsTheLabelsText) {
    const CalculationSettings radians{AngleUnit::Radians, kPoint};
    MathErrorReports reports;
    Working side;
    // Side a comes from angle 0.046383 and sides 1.00000012 and 1, chosen so that the result is a
    // single whose label and working differ in the last digit.
    const std::string shown =
        SideFromSidesAndAngle("0.046383", "1.00000012", "1", radians, reports, &side);
    EXPECT_EQ(shown, "0.0463788472115994");
    EXPECT_EQ(LastValue(side, "a"), shown);
    // Three stages show in one line: the root as computed, the single it is stored as after "≈",
    // and the label's rounding of that same single after the words.
    EXPECT_EQ(WorkingLines(side).back(),
              "a = √(a²) = √0.00215099735354863 = 0.0463788459704274 ≈ 0.0463788472115993, which "
              "the label shows as 0.0463788472115994");
}

TEST(Working, LastValuesAreTheResultTexts) {
    std::mt19937 random(20261218);
    std::uniform_real_distribution<float> number(-1000.0f, 1000.0f);
    // Shortest texts read back as the same single, so the calculators work on just the numbers
    // drawn here.
    const auto text = [&] { return ShortestText(number(random), kPoint); };
    MathErrorReports reports;
    for (int i = 0; i < 300; ++i) {
        // Declarators are initialised from left to right, so the draws happen in a fixed order; as
        // arguments of one call their order would be unspecified.
        const std::string a = text(), b = text(), c = text(), d = text();
        Working quadratic;
        // Each calculator runs with a working and then without one on the same texts. Equal
        // results show that recording has no effect, and an assertion stops the test there, before
        // any line is compared.
        const auto roots = SolveQuadratic(a, b, c, kDesigned, reports, &quadratic);
        ASSERT_EQ(roots, SolveQuadratic(a, b, c, kDesigned, reports));
        // Only a pair of texts has an x₁ and an x₂ line to compare; another outcome is checked
        // just for being the same with and without a working.
        if (const auto* pair = std::get_if<TextPair>(&roots)) {
            EXPECT_EQ(LastValue(quadratic, "x₁"), WithMinusSign(pair->first))
                << a << ' ' << b << ' ' << c;
            EXPECT_EQ(LastValue(quadratic, "x₂"), WithMinusSign(pair->second))
                << a << ' ' << b << ' ' << c;
        }
        Working distance;
        const std::string shown = PointDistance(a, b, c, d, kDesigned, reports, &distance);
        ASSERT_EQ(shown, PointDistance(a, b, c, d, kDesigned, reports));
        EXPECT_EQ(LastValue(distance, "d"), WithMinusSign(shown));
        Working heart;
        const TextPair range = TargetHeartRange(a, b, kDesigned, &heart);
        ASSERT_EQ(range, TargetHeartRange(a, b, kDesigned));
        // The pair holds the high end first and the low end second.
        EXPECT_EQ(LastValue(heart, "high"), WithMinusSign(range.first));
        EXPECT_EQ(LastValue(heart, "low"), WithMinusSign(range.second));
        Working term;
        const auto nth = NthTerm(a, b, c, kArithmeticSequence, kDesigned, &term);
        ASSERT_EQ(nth, NthTerm(a, b, c, kArithmeticSequence, kDesigned));
        // std::get throws if the variant holds anything but text, so an unexpected kind of outcome
        // fails the test and is not passed over.
        EXPECT_EQ(LastValue(term, "aₙ"), WithMinusSign(std::get<std::string>(nth)));
        Working step;
        const auto ratio = SequenceStep(kGeometricSequence, a, b, kDesigned, &step);
        ASSERT_EQ(ratio, SequenceStep(kGeometricSequence, a, b, kDesigned));
        EXPECT_EQ(LastValue(step, "r"), WithMinusSign(std::get<std::string>(ratio)));
    }
    // The log is shared by all rounds, and by the runs with and without a working, so a single
    // report from any of them shows up here.
    EXPECT_TRUE(reports.empty()); // their roots, squares and sums stay in the functions' domains
}

// Whether the working says that the candidate `name` is not positive, as its "Negative Number"
// text shows.
bool SaysNotPositive(const Working& working, const std::string& name) {
    for (const Step& step : working.steps) {
        if (step.words.starts_with(name + " is not positive")) {
            return true;
        }
    }
    return false;
}

// The same for the calculators that read angles, in each unit, where acos may report and give NAN.
TEST(Working, AngleResultsAreTheLastValues) {
    std::mt19937 random(20261219);
    std::uniform_real_distribution<float> length(0.0f, 100.0f);
    std::uniform_real_distribution<float> turn(-400.0f, 400.0f);
    const auto text = [](float number) { return ShortestText(number, kPoint); };
    for (const AngleUnit unit : {AngleUnit::Radians, AngleUnit::Degrees}) {
        const CalculationSettings settings{unit, kPoint};
        for (int i = 0; i < 300; ++i) {
            // In degrees the angle spans ±400, in radians ±400 / 60, about ±6.67. Both ranges go
            // slightly past a full turn in each direction, so angles beyond one turn are covered
            // in either unit.
            const float angleValue = turn(random) / (unit == AngleUnit::Radians ? 60.0f : 1.0f);
            const std::string angle = text(angleValue);
            const std::string b = text(length(random)), c = text(length(random));
            const std::string a = text(length(random));
            // Each calculation reports the same once recorded, if it reports at all.
            MathErrorReports reports;
            // Two fresh logs for each round, one for the runs with a working and one for those
            // without. Both sets of runs call the calculators in the same order, so the logs can
            // be compared as a whole once all have finished.
            MathErrorReports recordedReports;
            Working across;
            const std::string found = AngleFromSides(a, b, c, settings, recordedReports, &across);
            ASSERT_EQ(found, AngleFromSides(a, b, c, settings, reports));
            EXPECT_EQ(LastValue(across, "A"), AngleAsItsLineEnds(found, unit))
                << a << ' ' << b << ' ' << c;
            Working side;
            const std::string shownSide =
                SideFromSidesAndAngle(angle, b, c, settings, recordedReports, &side);
            ASSERT_EQ(shownSide, SideFromSidesAndAngle(angle, b, c, settings, reports));
            EXPECT_EQ(LastValue(side, "a"), WithMinusSign(shownSide));
            Working area;
            // The area takes no log, so it adds nothing to the comparison of reports.
            const std::string shownArea = AreaFromSidesAndAngle(angle, b, c, settings, &area);
            ASSERT_EQ(shownArea, AreaFromSidesAndAngle(angle, b, c, settings));
            EXPECT_EQ(LastValue(area, "Area"), WithMinusSign(shownArea));
            Working ambiguous;
            const auto candidates =
                AmbiguousCaseSides(angle, b, c, settings, recordedReports, &ambiguous);
            ASSERT_EQ(candidates, AmbiguousCaseSides(angle, b, c, settings, reports));
            // Recording must neither add a report, for instance by computing a function a second
            // time, nor lose one.
            ASSERT_EQ(recordedReports, reports);
            if (const auto* pair = std::get_if<TextPair>(&candidates)) {
                const std::pair<std::string, std::string> shown[] = {{"x₁", pair->first},
                                                                     {"x₂", pair->second}};
                // Inside this loop `text` is the shown result and hides the function of that name
                // declared above.
                for (const auto& [name, text] : shown) {
                    // A candidate labelled "Negative Number" shows no value that could end a line,
                    // so the working is searched for the words that explain it; any other
                    // candidate is compared like an ordinary result.
                    if (text == "Negative Number") {
                        EXPECT_TRUE(SaysNotPositive(ambiguous, name))
                            << angle << ' ' << b << ' ' << c;
                    } else {
                        EXPECT_EQ(LastValue(ambiguous, name), WithMinusSign(text))
                            << angle << ' ' << b << ' ' << c;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace halvorix
