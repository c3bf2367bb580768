#include "numeric.h"

#include "errors.h"

#include <cfenv>
#include <cmath>
#include <fpu_control.h>
#include <limits>
#include <utility>

namespace halvorix {

namespace {

bool IsNan(long double x) {
    return std::isnan(x);
}
bool IsInf(long double x) {
    return std::isinf(x);
}
bool IsFinite(long double x) {
    return std::isfinite(x);
}

// The faults an arithmetic result can show: a NaN made from operands that were no NaN is an
// invalid operation, an infinity made from finite operands an overflow.
Extended Checked(long double result, long double x, long double y) {
    if (IsNan(result) && !IsNan(x) && !IsNan(y)) {
        throw EInvalidOp();
    }
    if (IsInf(result) && IsFinite(x) && IsFinite(y)) {
        throw EOverflow();
    }
    return Extended(result);
}

void CheckComparable(Extended x, Extended y) {
    if (IsNan(x.value()) || IsNan(y.value())) {
        throw EInvalidOp();
    }
}

MathErrorHook& InstalledHook() {
    static MathErrorHook hook;
    return hook;
}

void Report(const char* function, const char* kind) {
    ShowMathError(std::string(function) + ": " + kind + " error");
}

constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();
// sin and cos give up on arguments from 2^53 on: the reduction would lose every digit.
constexpr double kTotalLossOfPrecision = 9007199254740992.0;

} // namespace

Extended operator+(Extended x, Extended y) {
    return Checked(x.value() + y.value(), x.value(), y.value());
}

Extended operator-(Extended x, Extended y) {
    return Checked(x.value() - y.value(), x.value(), y.value());
}

Extended operator*(Extended x, Extended y) {
    return Checked(x.value() * y.value(), x.value(), y.value());
}

Extended operator/(Extended x, Extended y) {
    const long double dividend = x.value();
    const long double divisor = y.value();
    if (divisor == 0.0L && !IsNan(dividend)) {
        if (dividend == 0.0L) {
            throw EInvalidOp();
        }
        if (IsFinite(dividend)) {
            throw EZeroDivide();
        }
    }
    return Checked(dividend / divisor, dividend, divisor);
}

bool operator<(Extended x, Extended y) {
    CheckComparable(x, y);
    return x.value() < y.value();
}

bool operator<=(Extended x, Extended y) {
    CheckComparable(x, y);
    return x.value() <= y.value();
}

bool operator>(Extended x, Extended y) {
    CheckComparable(x, y);
    return x.value() > y.value();
}

bool operator>=(Extended x, Extended y) {
    CheckComparable(x, y);
    return x.value() >= y.value();
}

bool operator==(Extended x, Extended y) {
    CheckComparable(x, y);
    return x.value() == y.value();
}

float RoundToSingle(Extended x) {
    const float rounded = static_cast<float>(x.value());
    if (IsInf(rounded) && IsFinite(x.value())) {
        throw EOverflow();
    }
    return rounded;
}

double RoundToDouble(Extended x) {
    const double rounded = static_cast<double>(x.value());
    if (IsInf(rounded) && IsFinite(x.value())) {
        throw EOverflow();
    }
    return rounded;
}

std::int32_t TruncToInteger(Extended x) {
    constexpr long double kTwoTo63 = 9223372036854775808.0L;
    const long double truncated = std::trunc(x.value());
    if (!(truncated >= -kTwoTo63 && truncated < kTwoTo63)) {
        throw EInvalidOp(); // NaN, an infinity, or beyond 64 bits
    }
    const auto wide = static_cast<std::int64_t>(truncated);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

Extended sqrt(double x) {
    if (std::signbit(x) && x != 0.0) { // negative, -inf, or a NaN with its sign bit set
        Report("sqrt", "DOMAIN");
        return kNan;
    }
    return std::sqrt(static_cast<long double>(x)); // keeps +0, -0 and a positive NaN
}

Extended acos(double x) {
    if (!(x >= -1.0 && x <= 1.0)) {
        Report("acos", "DOMAIN");
        return kNan;
    }
    return std::acos(static_cast<long double>(x));
}

Extended sin(double x) {
    if (!(std::fabs(x) < kTotalLossOfPrecision)) {
        return kNan; // silent total loss of precision
    }
    return std::sin(static_cast<long double>(x));
}

Extended cos(double x) {
    if (!(std::fabs(x) < kTotalLossOfPrecision)) {
        return kNan;
    }
    return std::cos(static_cast<long double>(x));
}

Extended pow(double x, double y) {
    if (y != 2.0) {
        return std::pow(static_cast<long double>(x), static_cast<long double>(y));
    }
    if (!std::isfinite(x)) {
        Report("pow", "OVERFLOW");
        return x;
    }
    if (std::fpclassify(x) != FP_NORMAL) {
        return 0.0L; // zero of either sign, or a subnormal double
    }
    const long double wide = x;
    return wide * wide;
}

void SetMathErrorHook(MathErrorHook hook) {
    InstalledHook() = std::move(hook);
}

void ShowMathError(const std::string& text) {
    if (InstalledHook()) {
        InstalledHook()(text);
    }
}

void ResetFloatingPointEnvironment() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    fpu_control_t control = 0;
    _FPU_GETCW(control);
    // Clear the rounding bits (to nearest), then set the extended precision and every mask.
    control = (control & ~_FPU_RC_ZERO) | _FPU_EXTENDED | _FPU_MASK_IM | _FPU_MASK_DM |
              _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(control);
#endif
}

} // namespace halvorix
