// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"
#include "core/number_text.h"
#include "tests/support/outcome.h"
#include "tests/support/reference.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>

namespace halvorix {
namespace {

using support::Failure;
using support::Identical;
using support::NearestExtended;

// The decimal separators of the texts read and shown here.
constexpr char kPoint = '.';
constexpr char kComma = ',';

// The powers of ten behind the reader and the writer must be correctly rounded; MPFR's reading
// of "1eK" is the reference. Scaling 1 by 10^k uses exactly one table entry for k = 0 … 31,
// k = 32 j and k = 512 m.
TEST(ScaleByPowerOfTen, TablesAreCorrectlyRounded) {
    std::vector<int> exponents;
    for (int i = 0; i < 32; ++i) {
        exponents.push_back(i);
    }
    for (int j = 1; j <= 15; ++j) {
        exponents.push_back(32 * j);
    }
    for (int m = 1; m <= 9; ++m) {
        exponents.push_back(512 * m);
    }
    for (const int k : exponents) {
        const std::string text = "1e" + std::to_string(k);
        EXPECT_TRUE(Identical(ScaleByPowerOfTen(1.0, k), NearestExtended(text))) << text;
    }
}

TEST(ScaleByPowerOfTen, DividesForNegativeExponentsAndStopsAtTheTablesEnds) {
    EXPECT_TRUE(Identical(ScaleByPowerOfTen(123.0, -2), NearestExtended("1.23")));
    EXPECT_TRUE(Identical(ScaleByPowerOfTen(5.0, 0), 5.0));
    EXPECT_TRUE(Identical(ScaleByPowerOfTen(1.0, -5119), 0.0)); // below the subnormals
    EXPECT_TRUE(Identical(ScaleByPowerOfTen(TextToReal("1e4000", kPoint), -5120), 0.0));
    EXPECT_TRUE(Identical(ScaleByPowerOfTen(1.0, -4950), NearestExtended("1e-4950")));
    // Beyond the last table entry a product can only overflow, a zero stays zero.
    EXPECT_EQ(Failure([] { (void)ScaleByPowerOfTen(TextToReal("1e-4900", kPoint), 5120); }),
              support::kOverflow);
    EXPECT_EQ(Failure([] { (void)ScaleByPowerOfTen(1.0, 4999); }), support::kOverflow);
    EXPECT_TRUE(Identical(ScaleByPowerOfTen(-0.0, 6000), -0.0));
}

// For up to 19 significant digits and a decimal exponent within ±27 the reader gives the extended
// real nearest to the text; MPFR's reading is the reference.
TEST(TextToReal, IsNearestForNineteenDigitsWithinTwentySevenPowers) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-27, 27);
    for (int i = 0; i < 20000; ++i) {
        std::string digits;
        const int count = digitCount(random);
        for (int d = 0; d < count; ++d) {
            digits += static_cast<char>('0' + digit(random));
        }
        const std::string text = digits + "e" + std::to_string(exponent(random));
        ASSERT_TRUE(Identical(TextToReal(text, kPoint), NearestExtended(text))) << text;
    }
}

TEST(TextToReal, MessageQuotesTheWholeText) {
    for (const std::string text :
         {"", " ", "+", "e5", "1.2.3", "3 4", "\t3", "0x10", "12abc", "1e4999", "1e5000", "1e-5000",
          "0e5000", "1,5", " 1e10000 ", "\u2069\u202Eabc"}) {
        EXPECT_EQ(Failure([&] { (void)TextToReal(text, kPoint); }),
                  "EConvertError: '" + text + "' is not a valid floating point value");
    }
}

// Digits beyond the extended range on the way make the text invalid, even when the exponent
// would bring the value back.
TEST(TextToReal, OverflowOfTheDigitsRejectsTheText) {
    const std::string text = "1" + std::string(4940, '0') + "e-4000";
    EXPECT_EQ(Failure([&] { (void)TextToReal(text, kPoint); }),
              "EConvertError: '" + text + "' is not a valid floating point value");
}

// A single is rounded once from the extended real: through a double, 16777217.000000001 would
// first land on the tie 16777217 and then go to the even 16777216.
TEST(ReadSingle, RoundsOnceFromTheExtendedReal) {
    EXPECT_EQ(ReadSingle("16777217.000000001", kPoint), 16777218.0f);
    EXPECT_EQ(ReadSingle("16777217", kPoint), 16777216.0f);
}

struct AngleTextCase {
    const char* name;
    const char* text;
    AngleUnit unit;
    std::string outcome; // the angle as a result shows it, or the failure
};

class AngleText : public ::testing::TestWithParam<AngleTextCase> {};

// In degrees one degree sign may follow the number directly, so an angle copied from a result
// pastes back as itself; anything else about the sign is no number, and the message names the
// whole text as typed. In radians an angle text is any other real text.
TEST_P(AngleText, TakesOneDegreeSignRightAfterTheNumberInDegreesOnly) {
    const AngleTextCase& row = GetParam();
    EXPECT_EQ(support::Outcome([&] {
                  const CalculationSettings settings{row.unit, kPoint};
                  return AngleToText(ReadAngle(row.text, settings), settings);
              }),
              row.outcome);
}

std::string NotAReal(const std::string& text) {
    return "EConvertError: '" + text + "' is not a valid floating point value";
}

INSTANTIATE_TEST_SUITE_P(
    DegreeSign, AngleText,
    ::testing::Values(
        AngleTextCase{"degrees_with_sign", "60°", AngleUnit::Degrees, "60°"},
        AngleTextCase{"degrees_without_sign", "60", AngleUnit::Degrees, "60°"},
        AngleTextCase{"copied_result", "126.869895935059°", AngleUnit::Degrees,
                      "126.869895935059°"},
        AngleTextCase{"blanks_around", " -30.5° ", AngleUnit::Degrees, "-30.5°"},
        AngleTextCase{"after_an_exponent", "1e1°", AngleUnit::Degrees, "10°"},
        AngleTextCase{"blank_before_sign", "60 °", AngleUnit::Degrees, NotAReal("60 °")},
        AngleTextCase{"two_signs", "60°°", AngleUnit::Degrees, NotAReal("60°°")},
        AngleTextCase{"sign_first", "°60", AngleUnit::Degrees, NotAReal("°60")},
        AngleTextCase{"sign_alone", "°", AngleUnit::Degrees, NotAReal("°")},
        AngleTextCase{"beyond_single", "1e39°", AngleUnit::Degrees, support::kOverflow},
        AngleTextCase{"radians_with_sign", "60°", AngleUnit::Radians, NotAReal("60°")},
        AngleTextCase{"radians", "0.5", AngleUnit::Radians, "0.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// "NAN" is no number and carries no unit.
TEST(AngleToText, NanCarriesNoDegreeSign) {
    EXPECT_EQ(AngleToText(NAN, {AngleUnit::Degrees, kPoint}), "NAN");
    EXPECT_EQ(AngleToText(NAN, {AngleUnit::Radians, kPoint}), "NAN");
}

TEST(TextToReal, NegativeZeroKeepsItsSign) {
    EXPECT_TRUE(TextToReal("-0", kPoint).signBit());
    EXPECT_TRUE(TextToReal("-.", kPoint).signBit());
    EXPECT_EQ(RealToText(-0.0, kPoint), "0");
}

struct Layout {
    double value;
    const char* text;
};

class RealToTextLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(RealToTextLayout, WritesFifteenDigitsInTheRightNotation) {
    EXPECT_EQ(RealToText(GetParam().value, kPoint), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Notations, RealToTextLayout,
    ::testing::Values(Layout{12.5, "12.5"}, Layout{-2.5, "-2.5"}, Layout{100.0, "100"},
                      Layout{123456789012345.0, "123456789012345"}, Layout{1e15, "1E15"},
                      Layout{0.001234, "0.001234"}, Layout{0.0001, "0.0001"},
                      Layout{0.00009, "9E-5"}, Layout{-1.5e-5, "-1.5E-5"}, Layout{1e100, "1E100"},
                      Layout{DBL_MAX, "1.79769313486232E308"},
                      Layout{5e-324, "4.94065645841247E-324"}, Layout{0.1 + 0.2, "0.3"},
                      Layout{HUGE_VAL, "INF"}, Layout{-HUGE_VAL, "INF"}, Layout{NAN, "NAN"}));

struct NearestCase {
    const char* name;
    Extended value;
    const char* text;
};

class NearestTextLayout : public ::testing::TestWithParam<NearestCase> {};

// The working's texts are the 15-digit decimals nearest to the values, laid out as the results'.
TEST_P(NearestTextLayout, WritesTheNearestFifteenDigits) {
    EXPECT_EQ(NearestText(GetParam().value, kPoint), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Notations, NearestTextLayout,
    ::testing::Values(
        NearestCase{"plain", 12.5, "12.5"}, NearestCase{"negative", -2.5, "-2.5"},
        NearestCase{"whole_number", 100.0, "100"},
        NearestCase{"fifteen_whole_digits", 123456789012345.0, "123456789012345"},
        NearestCase{"exponent_form_from_ten_to_the_fifteen", 1e15, "1E15"},
        NearestCase{"small_plain", 0.0001, "0.0001"},
        NearestCase{"small_exponent_form", 0.00009, "9E-5"},
        NearestCase{"largest_double", DBL_MAX, "1.79769313486232E308"},
        NearestCase{"least_double", 5e-324, "4.94065645841247E-324"},
        NearestCase{"least_extended", Extended::FromBits(0, 1), "3.64519953188247E-4951"},
        NearestCase{"largest_extended", Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF),
                    "1.18973149535723E4932"},
        NearestCase{"third", Extended(1.0) / Extended(3.0), "0.333333333333333"},
        NearestCase{"carry_into_a_new_digit", 999999999999999.9, "1E15"},
        // The results round these to 18 digits first, which puts them on halfway: ...349974 is
        // ...3500 and ...9499499 is ...9500, then a unit up.
        NearestCase{"single_the_results_round_twice", 1.3423e-10f, "1.34230002113433E-10"},
        NearestCase{"double_the_results_round_twice", 12224.085279249949962832, "12224.0852792499"},
        // Halfway rounds up in size, as the results do.
        NearestCase{"halfway_up", 256.7208251953125, "256.720825195313"},
        NearestCase{"halfway_negative_up", -256.7208251953125, "-256.720825195313"},
        NearestCase{"halfway_on_an_even_digit", 1234567890123445.0, "1.23456789012345E15"},
        // Within 2E-4 units of the 15th digit of halfway, but not on it: its 16 digits.
        NearestCase{"nearly_halfway_below",
                    Extended(1924761624450.375) + Extended(0.0100000002980232),
                    "1924761624450.385"},
        NearestCase{"nearly_halfway_above", Extended(4.5677642822265625) / Extended(-5.0),
                    "-0.9135528564453125"},
        NearestCase{"nearly_halfway_in_exponent_form", 6.8894117077888953e-8,
                    "6.889411707788895E-8"},
        NearestCase{"beyond_nearly_halfway", Extended(1924761624450.375) + Extended(0.009997),
                    "1924761624450.38"},
        NearestCase{"nan", Extended(NAN), "NAN"},
        NearestCase{"infinity", Extended(-HUGE_VAL), "INF"},
        NearestCase{"negative_zero", Extended(-0.0), "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NearestText, FollowsTheDecimalSeparator) {
    EXPECT_EQ(NearestText(0.25, kComma), "0,25");
    EXPECT_EQ(NearestText(-1.5e-5, kComma), "-1,5E-5");
}

// The decimal separator is a setting handed to every call; reading and writing both follow it,
// and no call leaves it set for the next.
TEST(CommaSeparator, ReadsAndWritesCommas) {
    EXPECT_TRUE(Identical(TextToReal("1,5", kComma), 1.5));
    EXPECT_THROW((void)TextToReal("1.5", kComma), EConvertError);
    EXPECT_EQ(RealToText(0.25, kComma), "0,25");
    EXPECT_EQ(RealToText(1.5e-5, kComma), "1,5E-5");
    EXPECT_TRUE(Identical(TextToReal("1.5", kPoint), 1.5));
    EXPECT_EQ(RealToText(0.25, kPoint), "0.25");
}

TEST(TextToInteger, ReadsDecimalAndHexadecimal) {
    EXPECT_EQ(TextToInteger(" 12"), 12);
    EXPECT_EQ(TextToInteger("+5"), 5);
    EXPECT_EQ(TextToInteger("-2147483648"), INT32_MIN);
    EXPECT_EQ(TextToInteger("$80000000"), INT32_MIN);
    EXPECT_EQ(TextToInteger("0x00000000FF"), 255); // leading zeros are free
    EXPECT_EQ(TextToInteger("x10"), 16);
    EXPECT_EQ(IntegerToText(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntegerToText(0), "0");
}

TEST(TextToInteger, MessageQuotesTheWholeText) {
    for (const std::string text :
         {"", " ", "12 ", "2147483648", "-2147483649", "-$10", "$", "0x", "$100000000", "3.0",
          "1e3", "-", "+x1", "99999999999999999999"}) {
        EXPECT_EQ(Failure([&] { (void)TextToInteger(text); }),
                  "EConvertError: '" + text + "' is not a valid integer value");
    }
}

} // namespace
} // namespace halvorix
