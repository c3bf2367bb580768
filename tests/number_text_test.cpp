#include "core/errors.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace halvorix {
namespace {

// The powers of ten behind the reader and the writer must be correctly rounded: glibc's strtold
// rounds correctly, so it is the reference. Scaling 1 by 10^k uses exactly one table entry for
// k = 0 … 31, k = 32 j and k = 512 m.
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
        EXPECT_EQ(ScaleByPowerOfTen(1.0L, k), std::strtold(text.c_str(), nullptr)) << text;
    }
}

TEST(ScaleByPowerOfTen, DividesForNegativeExponentsAndGivesUpAt5120) {
    EXPECT_EQ(ScaleByPowerOfTen(123.0L, -2), 1.23L);
    EXPECT_EQ(ScaleByPowerOfTen(5.0L, 0), 5.0L);
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, -5119), 0.0L); // below the subnormals
    EXPECT_EQ(ScaleByPowerOfTen(1e4000L, -5120), 0.0L);
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, -4950), std::strtold("1e-4950", nullptr));
}

// For up to 19 significant digits and a decimal exponent within ±27 the reader gives the extended
// real nearest to the text; strtold is the reference.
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
        ASSERT_EQ(TextToReal(text).value(), std::strtold(text.c_str(), nullptr)) << text;
    }
}

TEST(TextToReal, MessageQuotesTheWholeText) {
    for (const char* text : {"", " ", "+", "e5", "1.2.3", "3 4", "\t3", "0x10", "12abc", "1e4999",
                             "1e5000", "1,5", " 1e10000 "}) {
        try {
            (void)TextToReal(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& failure) {
            EXPECT_EQ(failure.message(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(TextToReal, NegativeZeroKeepsItsSign) {
    EXPECT_TRUE(std::signbit(TextToReal("-0").value()));
    EXPECT_TRUE(std::signbit(TextToReal("-.").value()));
    EXPECT_EQ(RealToText(-0.0), "0");
}

struct Layout {
    double value;
    const char* text;
};

class RealToTextLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(RealToTextLayout, WritesFifteenDigitsInTheRightNotation) {
    EXPECT_EQ(RealToText(GetParam().value), GetParam().text);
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

// The decimal separator is a setting; reading and writing both follow it.
class CommaSeparator : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(CommaSeparator, ReadsAndWritesCommas) {
    EXPECT_EQ(TextToReal("1,5").value(), 1.5L);
    EXPECT_THROW((void)TextToReal("1.5"), EConvertError);
    EXPECT_EQ(RealToText(0.25), "0,25");
    EXPECT_EQ(RealToText(1.5e-5), "1,5E-5");
    EXPECT_EQ(DecimalSeparator(), ',');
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
    for (const char* text : {"", " ", "12 ", "2147483648", "-2147483649", "-$10", "$", "0x",
                             "$100000000", "3.0", "1e3", "-", "+x1", "99999999999999999999"}) {
        try {
            (void)TextToInteger(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& failure) {
            EXPECT_EQ(failure.message(),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace halvorix
