#pragma once

#include <cfloat>
#include <cstdint>
#include <functional>
#include <string>

namespace halvorix {

static_assert(LDBL_MANT_DIG == 64, "the calculations need the 80-bit extended real of x86");

// An extended real whose arithmetic raises the floating-point faults at the operation that
// causes them: invalid operation (EInvalidOp), division by zero (EZeroDivide) and overflow
// (EOverflow). Underflow and inexact results pass silently, and a NaN operand gives a NaN
// without a fault. Widening from single, double or integer values is exact and implicit.
class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double value) : m_value(value) {}

    constexpr long double value() const { return m_value; }

    friend Extended operator+(Extended x, Extended y);
    friend Extended operator-(Extended x, Extended y);
    friend Extended operator*(Extended x, Extended y);
    friend Extended operator/(Extended x, Extended y);
    constexpr Extended operator-() const { return Extended(-m_value); }

    // Comparisons with a NaN operand raise EInvalidOp.
    friend bool operator<(Extended x, Extended y);
    friend bool operator<=(Extended x, Extended y);
    friend bool operator>(Extended x, Extended y);
    friend bool operator>=(Extended x, Extended y);
    friend bool operator==(Extended x, Extended y);

private:
    long double m_value = 0.0L;
};

// Narrowing to the stored formats, to nearest with ties to even. A finite value whose rounded
// magnitude exceeds the target's largest finite value raises EOverflow; NaN and infinities
// pass unchanged, tiny values become subnormal or zero.
float RoundToSingle(Extended x);
double RoundToDouble(Extended x);

// Truncates toward zero to 64 bits and keeps the low 32 bits (2^31 wraps to -2147483648).
// NaN, infinities and values outside the 64-bit range raise EInvalidOp.
std::int32_t TruncToInteger(Extended x);

// The math functions. Outside their domain they report through ShowMathError (DOMAIN and
// OVERFLOW kinds) or stay silent (TLOSS), then return their default result.
Extended sqrt(double x);
Extended acos(double x);
Extended sin(double x);
Extended cos(double x);
// Only the square (y == 2) has the rules the calculators rely on; other exponents go to the
// host library unchecked.
Extended pow(double x, double y);

// The report hook of the math functions: the user interface installs the math error box, the
// probe and the tests a recorder. With no hook installed a report goes nowhere.
using MathErrorHook = std::function<void(const std::string& text)>;
void SetMathErrorHook(MathErrorHook hook);
void ShowMathError(const std::string& text);

// Sets the floating-point unit to extended precision, rounding to nearest, every exception
// masked (faults are detected by Extended's own checks) and no pending status. Called at
// start-up and again after every fault, before the fault is shown.
void ResetFloatingPointEnvironment();

} // namespace halvorix
