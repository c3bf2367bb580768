#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace halvorix {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kLargest = std::numeric_limits<long double>::max();

// Which failure class an operation raised, or "none".
std::string Raised(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Exception& failure) {
        return failure.className();
    }
    return "none";
}

struct FaultCase {
    const char* name;
    std::function<void()> operation;
    const char* raised;
};

class FaultModel : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultModel, RaisesAtTheOperation) {
    EXPECT_EQ(Raised(GetParam().operation), GetParam().raised);
}

const Extended kZero = 0.0L;
const Extended kOne = 1.0L;

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, FaultModel,
    ::testing::Values(
        FaultCase{"finite_over_zero", [] { (void)(kOne / kZero); }, "EZeroDivide"},
        FaultCase{"negative_over_negative_zero", [] { (void)(-kOne / -kZero); }, "EZeroDivide"},
        FaultCase{"zero_over_zero", [] { (void)(kZero / kZero); }, "EInvalidOp"},
        FaultCase{"infinity_minus_infinity", [] { (void)(Extended(kInf) - kInf); }, "EInvalidOp"},
        FaultCase{"infinity_plus_minus_infinity", [] { (void)(Extended(kInf) + -kInf); },
                  "EInvalidOp"},
        FaultCase{"zero_times_infinity", [] { (void)(kZero * kInf); }, "EInvalidOp"},
        FaultCase{"infinity_over_infinity", [] { (void)(Extended(kInf) / kInf); }, "EInvalidOp"},
        FaultCase{"product_beyond_range", [] { (void)(Extended(kLargest) * 2.0L); }, "EOverflow"},
        FaultCase{"sum_beyond_range", [] { (void)(Extended(kLargest) + kLargest); }, "EOverflow"},
        FaultCase{"quotient_beyond_range", [] { (void)(Extended(kLargest) / 0.5L); }, "EOverflow"},
        FaultCase{"nan_operand_passes", [] { (void)(Extended(kNan) * kZero); }, "none"},
        FaultCase{"nan_over_zero_passes", [] { (void)(Extended(kNan) / kZero); }, "none"},
        FaultCase{"infinity_over_zero_passes", [] { (void)(Extended(kInf) / kZero); }, "none"},
        FaultCase{"underflow_is_silent", [] { (void)(Extended(1e-4000L) * 1e-4000L); }, "none"},
        FaultCase{"comparison_with_nan", [] { (void)(Extended(kNan) < kOne); }, "EInvalidOp"},
        FaultCase{"equality_with_nan", [] { (void)(kOne == Extended(kNan)); }, "EInvalidOp"},
        FaultCase{"greater_equal_with_nan", [] { (void)(Extended(kNan) >= kNan); }, "EInvalidOp"},
        FaultCase{"single_beyond_range", [] { (void)RoundToSingle(3.5e38L); }, "EOverflow"},
        FaultCase{"single_rounds_down_to_largest", [] { (void)RoundToSingle(3.4028235e38L); },
                  "none"},
        FaultCase{"single_keeps_infinity", [] { (void)RoundToSingle(kInf); }, "none"},
        FaultCase{"double_beyond_range", [] { (void)RoundToDouble(1e309L); }, "EOverflow"},
        FaultCase{"double_keeps_nan", [] { (void)RoundToDouble(kNan); }, "none"},
        FaultCase{"trunc_of_nan", [] { (void)TruncToInteger(kNan); }, "EInvalidOp"},
        FaultCase{"trunc_of_infinity", [] { (void)TruncToInteger(-kInf); }, "EInvalidOp"},
        FaultCase{"trunc_beyond_64_bits", [] { (void)TruncToInteger(1e19L); }, "EInvalidOp"},
        FaultCase{"trunc_of_two_to_63", [] { (void)TruncToInteger(9223372036854775808.0L); },
                  "EInvalidOp"}),
    [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(TruncToInteger(2.9L), 2);
    EXPECT_EQ(TruncToInteger(-2.9L), -2);
    EXPECT_EQ(TruncToInteger(2147483648.0L), -2147483647 - 1);
    EXPECT_EQ(TruncToInteger(4294967297.0L), 1);
    EXPECT_EQ(TruncToInteger(-9223372036854775808.0L), 0);
}

TEST(Narrowing, RoundsToNearestEven) {
    // 1 + 2^-24 lies halfway between two single reals: the even one, 1, wins.
    EXPECT_EQ(RoundToSingle(1.0L + 0x1p-24L), 1.0f);
    EXPECT_EQ(RoundToSingle(1.0L + 0x3p-24L), 1.0f + 0x1p-22f);
    EXPECT_EQ(RoundToDouble(1.0L + 0x1p-53L), 1.0);
    EXPECT_EQ(RoundToSingle(1e-46L), 0.0f); // below the subnormals: zero, silently
}

TEST(Arithmetic, ShowsTheDigitsOfEachStoredFormat) {
    const Extended third = Extended(1.0L) / 3.0L;
    EXPECT_EQ(RealToText(RoundToSingle(third)), "0.333333343267441");
    EXPECT_EQ(RealToText(RoundToDouble(third)), "0.333333333333333");
    EXPECT_EQ(RealToText(RoundToDouble(Extended(2.0L) / 3.0L)), "0.666666666666667");
    const Extended sum = Extended(ReadSingle("0.1")) + ReadSingle("0.2");
    EXPECT_EQ(RealToText(RoundToDouble(sum)), "0.300000004470348");
    EXPECT_EQ(RealToText(RoundToSingle(sum)), "0.300000011920929");
}

// Records the reports the math functions make while a test runs.
class MathFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        SetMathErrorHook([this](const std::string& text) { reports.push_back(text); });
    }
    void TearDown() override { SetMathErrorHook(nullptr); }
    std::vector<std::string> reports;
};

TEST_F(MathFunctions, GiveTheDigitsOfEachFormat) {
    EXPECT_EQ(RealToText(RoundToDouble(sqrt(2.0))), "1.4142135623731");
    EXPECT_EQ(RealToText(RoundToSingle(sqrt(2.0))), "1.41421353816986");
    EXPECT_EQ(RealToText(RoundToDouble(acos(-1.0))), "3.14159265358979");
    EXPECT_EQ(RealToText(RoundToSingle(acos(-1.0))), "3.14159274101257");
    EXPECT_EQ(RealToText(RoundToDouble(acos(0.5))), "1.0471975511966");
    EXPECT_EQ(RealToText(RoundToSingle(acos(0.5))), "1.04719758033752");
    EXPECT_EQ(acos(1.0).value(), 0.0L);
    EXPECT_EQ(RealToText(RoundToDouble(pow(-3.0, 2.0))), "9");
    EXPECT_TRUE(reports.empty());
}

TEST_F(MathFunctions, ReportDomainErrorsAndGoOnWithNan) {
    EXPECT_TRUE(std::isnan(acos(1.5).value()));
    EXPECT_TRUE(std::isnan(sqrt(-1.0).value()));
    EXPECT_TRUE(std::isnan(sqrt(-std::numeric_limits<double>::quiet_NaN()).value()));
    EXPECT_TRUE(std::isnan(acos(std::numeric_limits<double>::infinity()).value()));
    EXPECT_EQ(reports, (std::vector<std::string>{"acos: DOMAIN error", "sqrt: DOMAIN error",
                                                 "sqrt: DOMAIN error", "acos: DOMAIN error"}));
    EXPECT_EQ(RealToText(RoundToDouble(acos(1.5))), "NAN");
}

TEST_F(MathFunctions, LoseSineAndCosineSilentlyFromTwoToThe53) {
    EXPECT_TRUE(std::isnan(sin(1e16).value()));
    EXPECT_TRUE(std::isnan(cos(9007199254740992.0).value()));
    EXPECT_FALSE(std::signbit(sin(1e16).value())); // sqrt takes it without a report
    EXPECT_TRUE(std::isnan(sqrt(RoundToDouble(cos(1e16))).value()));
    EXPECT_FALSE(std::isnan(sin(9007199254740991.0).value()));
    EXPECT_TRUE(reports.empty());
}

TEST_F(MathFunctions, KeepSignedZerosAndSquareSubnormalsToZero) {
    EXPECT_TRUE(std::signbit(sqrt(-0.0).value()));
    EXPECT_EQ(sqrt(-0.0).value(), 0.0L);
    EXPECT_EQ(pow(5e-324, 2.0).value(), 0.0L);
    EXPECT_FALSE(std::signbit(pow(-0.0, 2.0).value()));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(std::isinf(pow(-std::numeric_limits<double>::infinity(), 2.0).value()));
    EXPECT_EQ(reports, std::vector<std::string>{"pow: OVERFLOW error"});
}

TEST(MathErrorHook, WithoutAHookAReportGoesNowhere) {
    SetMathErrorHook(nullptr);
    EXPECT_TRUE(std::isnan(acos(2.0).value()));
}

} // namespace
} // namespace halvorix
