// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "tests/support/outcome.h"
#include "tests/support/reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvorix {
namespace {

using support::Failure;
using support::Identical;
using support::kInvalidOp;
using support::kNoFailure;
using support::kOverflow;
using support::kZeroDivide;

constexpr Extended kInf = std::numeric_limits<double>::infinity();
constexpr Extended kNan = std::numeric_limits<double>::quiet_NaN();
constexpr Extended kLargest = Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
constexpr Extended kZero = 0.0;
constexpr Extended kOne = 1.0;
// The decimal separator of the texts read and shown here.
constexpr char kPoint = '.';

struct FaultCase {
    const char* name;
    std::function<void()> operation;
    std::string failure;
};

class FaultModel : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultModel, RaisesAtTheOperation) {
    EXPECT_EQ(Failure(GetParam().operation), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, FaultModel,
    ::testing::Values(
        FaultCase{"finite_over_zero", [] { (void)(kOne / kZero); }, kZeroDivide},
        FaultCase{"negative_over_negative_zero", [] { (void)(-kOne / -kZero); }, kZeroDivide},
        FaultCase{"zero_over_zero", [] { (void)(kZero / kZero); }, kInvalidOp},
        FaultCase{"infinity_minus_infinity", [] { (void)(kInf - kInf); }, kInvalidOp},
        FaultCase{"infinity_plus_minus_infinity", [] { (void)(kInf + -kInf); }, kInvalidOp},
        FaultCase{"zero_times_infinity", [] { (void)(kZero * kInf); }, kInvalidOp},
        FaultCase{"infinity_over_infinity", [] { (void)(kInf / kInf); }, kInvalidOp},
        FaultCase{"product_beyond_range", [] { (void)(kLargest * 2.0); }, kOverflow},
        FaultCase{"sum_beyond_range", [] { (void)(kLargest + kLargest); }, kOverflow},
        FaultCase{"quotient_beyond_range", [] { (void)(kLargest / 0.5); }, kOverflow},
        FaultCase{"nan_operand_passes", [] { (void)(kNan * kZero); }, kNoFailure},
        FaultCase{"nan_over_zero_passes", [] { (void)(kNan / kZero); }, kNoFailure},
        FaultCase{"infinity_over_zero_passes", [] { (void)(kInf / kZero); }, kNoFailure},
        FaultCase{"underflow_is_silent",
                  [] { (void)(TextToReal("1e-4000", kPoint) * TextToReal("1e-4000", kPoint)); },
                  kNoFailure},
        FaultCase{"comparison_with_nan", [] { (void)(kNan < kOne); }, kInvalidOp},
        FaultCase{"equality_with_nan", [] { (void)(kOne == kNan); }, kInvalidOp},
        FaultCase{"greater_equal_with_nan", [] { (void)(kNan >= kNan); }, kInvalidOp},
        FaultCase{"single_beyond_range", [] { (void)RoundToSingle(3.5e38); }, kOverflow},
        FaultCase{"single_rounds_down_to_largest", [] { (void)RoundToSingle(3.4028235e38); },
                  kNoFailure},
        FaultCase{"single_keeps_infinity", [] { (void)RoundToSingle(kInf); }, kNoFailure},
        FaultCase{"double_beyond_range", [] { (void)RoundToDouble(TextToReal("1e309", kPoint)); },
                  kOverflow},
        FaultCase{"double_keeps_nan", [] { (void)RoundToDouble(kNan); }, kNoFailure},
        FaultCase{"trunc_of_nan", [] { (void)TruncToInteger(kNan); }, kInvalidOp},
        FaultCase{"trunc_of_infinity", [] { (void)TruncToInteger(-kInf); }, kInvalidOp},
        FaultCase{"trunc_beyond_64_bits", [] { (void)TruncToInteger(1e19); }, kInvalidOp},
        FaultCase{"trunc_of_two_to_63", [] { (void)TruncToInteger(9223372036854775808.0); },
                  kInvalidOp}),
    [](const auto& info) { return std::string(info.param.name); });

struct BitsCase {
    const char* name;
    Extended value;
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

class ExtendedBits : public ::testing::TestWithParam<BitsCase> {};

TEST_P(ExtendedBits, AreTheInterchangeLayout) {
    EXPECT_TRUE(Identical(GetParam().value,
                          Extended::FromBits(GetParam().signAndExponent, GetParam().significand)))
        << support::BitsText(GetParam().value);
}

// Widening is exact, a subnormal single or double becomes a normal extended real, and a NaN
// keeps only its sign. The math functions are correctly rounded, so π and √2 are the nearest
// extended reals, and a NaN operand passes with its sign: 1 − NaN is not negated.
INSTANTIATE_TEST_SUITE_P(
    Values, ExtendedBits,
    ::testing::Values(
        BitsCase{"one", 1.0, 0x3FFF, 0x8000000000000000},
        BitsCase{"minus_ten_single", -10.0f, 0xC002, 0xA000000000000000},
        BitsCase{"tenth_double", 0.1, 0x3FFB, 0xCCCCCCCCCCCCD000},
        BitsCase{"tenth_single", 0.1f, 0x3FFB, 0xCCCCCD0000000000},
        BitsCase{"least_double_subnormal", 5e-324, 0x3BCD, 0x8000000000000000},
        BitsCase{"double_subnormal", 0x1.8p-1070, 0x3BD1, 0xC000000000000000},
        BitsCase{"least_single_subnormal", 0x1p-149f, 0x3F6A, 0x8000000000000000},
        BitsCase{"largest_double", 1.7976931348623157e308, 0x43FE, 0xFFFFFFFFFFFFF800},
        BitsCase{"negative_zero", -0.0, 0x8000, 0},
        BitsCase{"negative_infinity", -std::numeric_limits<double>::infinity(), 0xFFFF,
                 Extended::kIntegerBit},
        BitsCase{"negative_nan", -std::numeric_limits<double>::quiet_NaN(), 0xFFFF,
                 Extended::kQuietNan},
        BitsCase{"nan_of_float", std::numeric_limits<float>::quiet_NaN(), 0x7FFF,
                 Extended::kQuietNan},
        BitsCase{"pi",
                 [] {
                     MathErrorReports reports;
                     return acos(-1.0, reports);
                 }(),
                 0x4000, 0xC90FDAA22168C235},
        BitsCase{"root_two",
                 [] {
                     MathErrorReports reports;
                     return sqrt(2.0, reports);
                 }(),
                 0x3FFF, 0xB504F333F9DE6484},
        BitsCase{"third", kOne / 3.0, 0x3FFD, 0xAAAAAAAAAAAAAAAB},
        BitsCase{"extended_subnormal", Extended::FromBits(0x017F, Extended::kIntegerBit) * 0x1p-440,
                 0x0000, 0x0000000000000020},
        BitsCase{"subnormal_tie_to_even", Extended::FromBits(0x0000, 3) / 2.0, 0x0000, 2},
        BitsCase{"least_subnormal_halved_is_zero", Extended::FromBits(0x0000, 1) / 2.0, 0x0000, 0},
        BitsCase{"one_minus_nan", kOne - kNan, 0x7FFF, Extended::kQuietNan},
        BitsCase{"negative_nan_times_one", -kNan* kOne, 0xFFFF, Extended::kQuietNan},
        BitsCase{"two_nan_give_the_positive", -kNan + kNan, 0x7FFF, Extended::kQuietNan},
        BitsCase{"whole_number", WholeToExtended(10000000000000000001u), 0x403E,
                 0x8AC7230489E80001}),
    [](const auto& info) { return std::string(info.param.name); });

struct EncodingCase {
    const char* name;
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    std::string refusal; // the failure's text, or empty when the encoding is taken
};

class Encodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, AreTakenOnlyWhenTheArithmeticMakesThem) {
    std::string refusal;
    try {
        (void)Extended::FromBits(GetParam().signAndExponent, GetParam().significand);
    } catch (const std::invalid_argument& failure) {
        refusal = failure.what();
    }
    EXPECT_EQ(refusal, GetParam().refusal);
}

// The edges of each class the arithmetic makes, then one of each encoding it never makes: read
// as numbers they would contradict themselves (the pseudo-denormal here is the least normal
// number to the x87, yet not equal to it by its layout).
INSTANTIATE_TEST_SUITE_P(
    FromBits, Encodings,
    ::testing::Values(
        EncodingCase{"negative_zero", 0x8000, 0, ""},
        EncodingCase{"least_subnormal", 0x0000, 1, ""},
        EncodingCase{"largest_subnormal", 0x0000, 0x7FFFFFFFFFFFFFFF, ""},
        EncodingCase{"least_normal", 0x0001, Extended::kIntegerBit, ""},
        EncodingCase{"largest_normal", 0xFFFE, 0xFFFFFFFFFFFFFFFF, ""},
        EncodingCase{"infinity", 0x7FFF, Extended::kIntegerBit, ""},
        EncodingCase{"negative_quiet_nan", 0xFFFF, Extended::kQuietNan, ""},
        EncodingCase{"pseudo_denormal", 0x0000, Extended::kIntegerBit,
                     "Extended::FromBits: 0x0000:8000000000000000 is an encoding the extended "
                     "arithmetic never makes (pseudo-denormal)"},
        EncodingCase{"unnormal", 0x3FFF, 0x4000000000000000,
                     "Extended::FromBits: 0x3FFF:4000000000000000 is an encoding the extended "
                     "arithmetic never makes (unnormal)"},
        EncodingCase{"pseudo_infinity", 0xFFFF, 0,
                     "Extended::FromBits: 0xFFFF:0000000000000000 is an encoding the extended "
                     "arithmetic never makes (pseudo-infinity)"},
        EncodingCase{"pseudo_nan", 0x7FFF, 0x4000000000000000,
                     "Extended::FromBits: 0x7FFF:4000000000000000 is an encoding the extended "
                     "arithmetic never makes (pseudo-NaN)"},
        EncodingCase{"signalling_nan", 0x7FFF, 0xA000000000000000,
                     "Extended::FromBits: 0x7FFF:A000000000000000 is an encoding the extended "
                     "arithmetic never makes (signalling NaN)"},
        EncodingCase{"nan_with_a_payload", 0x7FFF, 0xC000000000000001,
                     "Extended::FromBits: 0x7FFF:C000000000000001 is an encoding the extended "
                     "arithmetic never makes (NaN with a payload)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberParts, BinaryExponentAndNearestWhole) {
    EXPECT_EQ(BinaryExponent(1.0), 0);
    EXPECT_EQ(BinaryExponent(-0.75), -1);
    EXPECT_EQ(BinaryExponent(5e-324), -1074);
    EXPECT_EQ(BinaryExponent(Extended::FromBits(0x0000, 1)), -16445);
    EXPECT_EQ(NearestWhole(2.5), 2u); // ties to even
    EXPECT_EQ(NearestWhole(3.5), 4u);
    EXPECT_EQ(NearestWhole(0.5), 0u);
    EXPECT_EQ(NearestWhole(0.5000001), 1u);
    EXPECT_EQ(NearestWhole(0.25), 0u);
    EXPECT_EQ(NearestWhole(WholeToExtended(18446744073709551615u)), 18446744073709551615u);
}

TEST(FailureMessages, AreTheErrorBoxTexts) {
    EXPECT_EQ(EInvalidOp().message(), "Invalid floating point operation");
    EXPECT_EQ(EZeroDivide().message(), "Floating point division by zero");
    EXPECT_EQ(EOverflow().message(), "Floating point overflow");
    EXPECT_EQ(EUnderflow().message(), "Floating point underflow");
    EXPECT_EQ(EVariantError().message(), "Invalid variant type conversion");
    // Every floating-point fault is a kind of EMathError, every failure a kind of Exception.
    EXPECT_THROW(throw EZeroDivide(), EMathError);
    EXPECT_THROW(throw EVariantError(), Exception);
}

TEST(TruncToInteger, KeepsTheLowThirtyTwoBits) {
    EXPECT_EQ(TruncToInteger(2.9), 2);
    EXPECT_EQ(TruncToInteger(-2.9), -2);
    EXPECT_EQ(TruncToInteger(0.75), 0);
    EXPECT_EQ(TruncToInteger(2147483648.0), -2147483647 - 1);
    EXPECT_EQ(TruncToInteger(4294967297.0), 1);
    EXPECT_EQ(TruncToInteger(-4294967297.0), -1);
    EXPECT_EQ(TruncToInteger(-9223372036854775808.0), 0);
    EXPECT_EQ(TruncToInteger(9223372036854774784.0), -1024); // the last double below 2^63
}

TEST(Narrowing, RoundsToNearestEven) {
    // 1 + 2^-24 lies halfway between two single reals: the even one, 1, wins.
    EXPECT_EQ(RoundToSingle(1.0 + 0x1p-24), 1.0f);
    EXPECT_EQ(RoundToSingle(1.0 + 0x3p-24), 1.0f + 0x1p-22f);
    EXPECT_EQ(RoundToDouble(kOne + 0x1p-53), 1.0);
    EXPECT_EQ(RoundToDouble(kOne + 0x3p-53), 1.0 + 0x1p-51);
    EXPECT_EQ(RoundToSingle(1e-46), 0.0f); // below the subnormals: zero, silently
    // One rounding straight to the subnormals: 2^-150 (1 + 2^-50) is just above the tie between
    // 0 and the least single 2^-149, so it goes up.
    EXPECT_EQ(RoundToSingle(Extended(0x1p-150) * (1.0 + 0x1p-50)), 0x1p-149f);
    EXPECT_EQ(RoundToDouble(Extended(0x1p-1074) * (0.5 + 0x1p-51)), 0x1p-1074);
    EXPECT_EQ(RoundToDouble(Extended(0x1p-1074) * 0.5), 0.0);
}

// A real as the results show it, with the full stop.
std::string Shown(double x) {
    return RealToText(x, kPoint);
}

TEST(Arithmetic, ShowsTheDigitsOfEachStoredFormat) {
    const Extended third = kOne / 3.0;
    EXPECT_EQ(Shown(RoundToSingle(third)), "0.333333343267441");
    EXPECT_EQ(Shown(RoundToDouble(third)), "0.333333333333333");
    EXPECT_EQ(Shown(RoundToDouble(Extended(2.0) / 3.0)), "0.666666666666667");
    const Extended sum = Extended(ReadSingle("0.1", kPoint)) + ReadSingle("0.2", kPoint);
    EXPECT_EQ(Shown(RoundToDouble(sum)), "0.300000004470348");
    EXPECT_EQ(Shown(RoundToSingle(sum)), "0.300000011920929");
}

// Keeps the reports the math functions make while a test runs.
class MathFunctions : public ::testing::Test {
protected:
    MathErrorReports reports;
};

TEST_F(MathFunctions, GiveTheDigitsOfEachFormat) {
    EXPECT_EQ(Shown(RoundToDouble(sqrt(2.0, reports))), "1.4142135623731");
    EXPECT_EQ(Shown(RoundToSingle(sqrt(2.0, reports))), "1.41421353816986");
    EXPECT_EQ(Shown(RoundToDouble(acos(-1.0, reports))), "3.14159265358979");
    EXPECT_EQ(Shown(RoundToSingle(acos(-1.0, reports))), "3.14159274101257");
    EXPECT_EQ(Shown(RoundToDouble(acos(0.5, reports))), "1.0471975511966");
    EXPECT_EQ(Shown(RoundToSingle(acos(0.5, reports))), "1.04719758033752");
    EXPECT_TRUE(Identical(acos(1.0, reports), 0.0));
    EXPECT_EQ(Shown(RoundToDouble(pow(-3.0, 2.0, reports))), "9");
    EXPECT_TRUE(reports.empty());
}

TEST_F(MathFunctions, ReportDomainErrorsAndGoOnWithNan) {
    EXPECT_TRUE(acos(1.5, reports).isNan());
    EXPECT_TRUE(sqrt(-1.0, reports).isNan());
    EXPECT_TRUE(sqrt(-std::numeric_limits<double>::quiet_NaN(), reports).isNan());
    EXPECT_TRUE(acos(std::numeric_limits<double>::infinity(), reports).isNan());
    EXPECT_EQ(reports, (std::vector<std::string>{"acos: DOMAIN error", "sqrt: DOMAIN error",
                                                 "sqrt: DOMAIN error", "acos: DOMAIN error"}));
    EXPECT_EQ(Shown(RoundToDouble(acos(1.5, reports))), "NAN");
}

TEST_F(MathFunctions, LoseSineAndCosineSilentlyFromTwoToThe53) {
    EXPECT_TRUE(sin(1e16).isNan());
    EXPECT_TRUE(cos(9007199254740992.0).isNan());
    EXPECT_FALSE(sin(1e16).signBit()); // sqrt takes it without a report
    EXPECT_TRUE(sqrt(RoundToDouble(cos(1e16)), reports).isNan());
    EXPECT_FALSE(sin(9007199254740991.0).isNan());
    EXPECT_TRUE(reports.empty());
}

TEST_F(MathFunctions, KeepSignedZerosAndSquareSubnormalsToZero) {
    EXPECT_TRUE(sqrt(-0.0, reports).signBit());
    EXPECT_TRUE(sqrt(-0.0, reports).isZero());
    EXPECT_TRUE(Identical(pow(5e-324, 2.0, reports), 0.0));
    EXPECT_FALSE(pow(-0.0, 2.0, reports).signBit());
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(pow(-std::numeric_limits<double>::infinity(), 2.0, reports).isInfinite());
    EXPECT_EQ(reports, std::vector<std::string>{"pow: OVERFLOW error"});
}

// The calculators square and take no other power, so pow has the square alone.
TEST_F(MathFunctions, TakeTheSquareAsTheOnlyPower) {
    EXPECT_THROW((void)pow(2.0, 3.0, reports), std::invalid_argument);
    EXPECT_THROW((void)pow(2.0, 0.5, reports), std::invalid_argument);
    EXPECT_TRUE(reports.empty());
}

constexpr AngleUnit kDegrees = AngleUnit::Degrees;
// 360 × 2^190 and 1e300 (as a double): whole numbers of turns far beyond any reduction in
// floating point.
constexpr double kHugeWholeTurns = 0x1.68p198;
constexpr double kTurnsOf1e300 = 1e300;
constexpr double kInfiniteAngle = std::numeric_limits<double>::infinity();
constexpr double kNanAngle = std::numeric_limits<double>::quiet_NaN();

struct DegreeCase {
    const char* name;
    std::function<Extended(MathErrorReports& reports)> function;
    Extended expected;  // compared bit for bit, the sign of a zero too; any NaN for a NaN
    std::string report; // the math-error report, or empty
};

// How GoogleTest names a row that fails.
void PrintTo(const DegreeCase& row, std::ostream* out) {
    *out << row.name;
}

class DegreeFunctions : public ::testing::TestWithParam<DegreeCase> {};

TEST_P(DegreeFunctions, AreExactInDegrees) {
    MathErrorReports reports;
    const Extended result = GetParam().function(reports);
    if (GetParam().expected.isNan()) {
        EXPECT_TRUE(result.isNan()) << support::BitsText(result);
    } else {
        EXPECT_TRUE(Identical(result, GetParam().expected))
            << support::BitsText(result) << " instead of "
            << support::BitsText(GetParam().expected);
    }
    const std::vector<std::string> expectedReports =
        GetParam().report.empty() ? std::vector<std::string>{}
                                  : std::vector<std::string>{GetParam().report};
    EXPECT_EQ(reports, expectedReports);
}

// The values of whole degrees that are exact, the zeros with their signs (sin of a whole
// multiple of 180 has the angle's sign, cos of an odd multiple of 90 is +0), huge angles reduced
// exactly (the nearest extended reals to sin 16° and cos 328°, for 1e30 ≡ 16 and 3e38 ≡ 328
// modulo 360), and arguments without a value: sin and cos of an infinity or NaN give NaN
// silently, acos outside [-1, 1], NaN included, reports as it does in radians.
INSTANTIATE_TEST_SUITE_P(
    SinCosAcos, DegreeFunctions,
    ::testing::Values(
        DegreeCase{"sin_30", [](MathErrorReports&) { return sin(30.0, kDegrees); }, 0.5, ""},
        DegreeCase{"sin_minus_30", [](MathErrorReports&) { return sin(-30.0, kDegrees); }, -0.5,
                   ""},
        DegreeCase{"sin_150", [](MathErrorReports&) { return sin(150.0, kDegrees); }, 0.5, ""},
        DegreeCase{"sin_90", [](MathErrorReports&) { return sin(90.0, kDegrees); }, 1.0, ""},
        DegreeCase{"sin_270", [](MathErrorReports&) { return sin(270.0, kDegrees); }, -1.0, ""},
        DegreeCase{"cos_60", [](MathErrorReports&) { return cos(60.0, kDegrees); }, 0.5, ""},
        DegreeCase{"cos_120", [](MathErrorReports&) { return cos(120.0, kDegrees); }, -0.5, ""},
        DegreeCase{"cos_0", [](MathErrorReports&) { return cos(0.0, kDegrees); }, 1.0, ""},
        DegreeCase{"cos_180", [](MathErrorReports&) { return cos(180.0, kDegrees); }, -1.0, ""},
        DegreeCase{"acos_half",
                   [](MathErrorReports& reports) { return acos(0.5, kDegrees, reports); }, 60.0,
                   ""},
        DegreeCase{"acos_minus_half",
                   [](MathErrorReports& reports) { return acos(-0.5, kDegrees, reports); }, 120.0,
                   ""},
        DegreeCase{"acos_minus_one",
                   [](MathErrorReports& reports) { return acos(-1.0, kDegrees, reports); }, 180.0,
                   ""},
        DegreeCase{"acos_zero",
                   [](MathErrorReports& reports) { return acos(0.0, kDegrees, reports); }, 90.0,
                   ""},
        DegreeCase{"acos_one",
                   [](MathErrorReports& reports) { return acos(1.0, kDegrees, reports); }, 0.0, ""},
        DegreeCase{"sin_0", [](MathErrorReports&) { return sin(0.0, kDegrees); }, 0.0, ""},
        DegreeCase{"sin_minus_0", [](MathErrorReports&) { return sin(-0.0, kDegrees); }, -0.0, ""},
        DegreeCase{"sin_180", [](MathErrorReports&) { return sin(180.0, kDegrees); }, 0.0, ""},
        DegreeCase{"sin_minus_180", [](MathErrorReports&) { return sin(-180.0, kDegrees); }, -0.0,
                   ""},
        DegreeCase{"sin_360", [](MathErrorReports&) { return sin(360.0, kDegrees); }, 0.0, ""},
        DegreeCase{"sin_minus_540", [](MathErrorReports&) { return sin(-540.0, kDegrees); }, -0.0,
                   ""},
        DegreeCase{"cos_90", [](MathErrorReports&) { return cos(90.0, kDegrees); }, 0.0, ""},
        DegreeCase{"cos_minus_90", [](MathErrorReports&) { return cos(-90.0, kDegrees); }, 0.0, ""},
        DegreeCase{"cos_270", [](MathErrorReports&) { return cos(270.0, kDegrees); }, 0.0, ""},
        DegreeCase{"cos_minus_450", [](MathErrorReports&) { return cos(-450.0, kDegrees); }, 0.0,
                   ""},
        DegreeCase{"sin_huge_whole_turns",
                   [](MathErrorReports&) { return sin(kHugeWholeTurns, kDegrees); }, 0.0, ""},
        DegreeCase{"sin_minus_huge_whole_turns",
                   [](MathErrorReports&) { return sin(-kHugeWholeTurns, kDegrees); }, -0.0, ""},
        DegreeCase{"cos_huge_whole_turns",
                   [](MathErrorReports&) { return cos(kHugeWholeTurns, kDegrees); }, 1.0, ""},
        DegreeCase{"sin_minus_1e300",
                   [](MathErrorReports&) { return sin(-kTurnsOf1e300, kDegrees); }, -0.0, ""},
        DegreeCase{"sin_1e30", [](MathErrorReports&) { return sin(1e30, kDegrees); },
                   Extended::FromBits(0x3FFD, 0x8D2056E994714B38), ""},
        DegreeCase{"cos_3e38", [](MathErrorReports&) { return cos(3e38, kDegrees); },
                   Extended::FromBits(0x3FFE, 0xD919AE166D4A28FB), ""},
        DegreeCase{"sin_infinity", [](MathErrorReports&) { return sin(kInfiniteAngle, kDegrees); },
                   kNan, ""},
        DegreeCase{"cos_minus_infinity",
                   [](MathErrorReports&) { return cos(-kInfiniteAngle, kDegrees); }, kNan, ""},
        DegreeCase{"sin_nan", [](MathErrorReports&) { return sin(kNanAngle, kDegrees); }, kNan, ""},
        DegreeCase{"cos_nan", [](MathErrorReports&) { return cos(kNanAngle, kDegrees); }, kNan, ""},
        DegreeCase{"acos_above_one",
                   [](MathErrorReports& reports) { return acos(1.5, kDegrees, reports); }, kNan,
                   "acos: DOMAIN error"},
        DegreeCase{
            "acos_just_below_minus_one",
            [](MathErrorReports& reports) { return acos(-1.0000000000000002, kDegrees, reports); },
            kNan, "acos: DOMAIN error"},
        DegreeCase{
            "acos_infinity",
            [](MathErrorReports& reports) { return acos(kInfiniteAngle, kDegrees, reports); }, kNan,
            "acos: DOMAIN error"},
        DegreeCase{"acos_nan",
                   [](MathErrorReports& reports) { return acos(kNanAngle, kDegrees, reports); },
                   kNan, "acos: DOMAIN error"},
        DegreeCase{
            "radians_as_before",
            [](MathErrorReports& reports) { return acos(-1.0, AngleUnit::Radians, reports); },
            Extended::FromBits(0x4000, 0xC90FDAA22168C235), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A report goes after those the caller holds already: the reports of a calculation keep the order
// in which its functions made them.
TEST(MathErrorReports, FollowTheReportsMadeBefore) {
    MathErrorReports reports = {"sqrt: DOMAIN error"};
    EXPECT_TRUE(acos(2.0, reports).isNan());
    EXPECT_EQ(reports, (MathErrorReports{"sqrt: DOMAIN error", "acos: DOMAIN error"}));
}

// The caller holds the reports, so a calculation that raises after a report leaves it there.
TEST(MathErrorReports, StayWhenTheCalculationRaisesAfterThem) {
    MathErrorReports reports;
    EXPECT_THROW((void)(acos(2.0, reports) < kOne), EInvalidOp);
    EXPECT_EQ(reports, MathErrorReports{"acos: DOMAIN error"});
}

// A whole angle beyond the digits of the results, in full and as whole turns and the degrees
// beyond them, exactly, the rest with the angle's sign.
TEST(WholeAngles, AreWrittenInFullAndInWholeTurns) {
    EXPECT_EQ(WholeNumberText(1e21f), "1000000020040877342720");
    EXPECT_EQ(WholeNumberText(-16777216.0f), "-16777216");
    const WholeTurns turns = InWholeTurns(1e21f);
    EXPECT_EQ(turns.angle, "1000000020040877342720");
    EXPECT_EQ(turns.turns, "2777777833446881507");
    EXPECT_EQ(turns.rest, "200");
    const WholeTurns negative = InWholeTurns(-3e38f);
    EXPECT_EQ(negative.angle, "-300000000549775575777803994281145270272");
    EXPECT_EQ(negative.turns, "-833333334860487710493899984114292417");
    EXPECT_EQ(negative.rest, "-152");
    const WholeTurns wholeTurns = InWholeTurns(-720.0f);
    EXPECT_EQ(wholeTurns.turns, "-2");
    EXPECT_EQ(wholeTurns.rest, "0");
}

} // namespace
} // namespace halvorix
