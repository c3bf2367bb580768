// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "angle_unit.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace halvorix {

// An extended real: sign, 15-bit exponent with bias 16383 and a 64-bit significand with an
// explicit integer bit, kept in integers so that every machine and compiler holds the same bits.
// Its arithmetic is rounded to nearest with ties to even after every operation, with gradual
// underflow, and raises the floating-point faults at the operation that causes them: invalid
// operation (EInvalidOp), division by zero (EZeroDivide) and overflow (EOverflow). Underflow and
// inexact results pass silently, and a NaN operand gives a NaN without a fault. Widening from
// single and double values is exact and implicit.
class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(float value);
    constexpr Extended(double value);

    // The 80-bit interchange layout: the sign in bit 15 of signAndExponent, the biased exponent
    // below it (0 for zeros and subnormals, 32767 for infinities and NaN), then the significand.
    // Only the encodings the arithmetic makes are taken: a zero or subnormal has exponent 0 and
    // the integer bit clear, a normal number exponent 1 to 32766 and the integer bit set, an
    // infinity exponent 32767 and the integer bit alone, and the NaN is kQuietNan of either sign.
    // The x87 reads the others in ways of its own (a pseudo-denormal with the least normal
    // exponent; an unnormal, pseudo-infinity or pseudo-NaN as an invalid operand; a signalling
    // NaN or a NaN payload by rules of its own), which the arithmetic does not follow, so FromBits
    // refuses them with std::invalid_argument naming the kind; in a constant that is a compile
    // error.
    static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        if (const char* kind = UnmadeEncoding(signAndExponent, significand)) {
            RefuseEncoding(signAndExponent, significand, kind);
        }
        return Extended(signAndExponent, significand);
    }
    constexpr std::uint16_t signAndExponent() const { return m_signAndExponent; }
    constexpr std::uint64_t significand() const { return m_significand; }

    // The exponent field without the sign: 0 for zeros and subnormals, kSpecial for infinities
    // and NaN.
    constexpr int biasedExponent() const { return m_signAndExponent & kSpecial; }
    constexpr bool signBit() const { return (m_signAndExponent & kSignBit) != 0; }
    constexpr bool isNan() const { return biasedExponent() == kSpecial && !isInfinite(); }
    constexpr bool isInfinite() const {
        return biasedExponent() == kSpecial && m_significand == kIntegerBit;
    }
    constexpr bool isFinite() const { return biasedExponent() != kSpecial; }
    constexpr bool isZero() const { return biasedExponent() == 0 && m_significand == 0; }

    friend Extended operator+(Extended x, Extended y);
    friend Extended operator-(Extended x, Extended y);
    friend Extended operator*(Extended x, Extended y);
    friend Extended operator/(Extended x, Extended y);
    // Flips the sign, of zeros, infinities and NaN too.
    constexpr Extended operator-() const {
        return Extended(static_cast<std::uint16_t>(m_signAndExponent ^ kSignBit), m_significand);
    }

    // Comparisons with a NaN operand raise EInvalidOp; +0 and -0 are equal.
    friend bool operator<(Extended x, Extended y);
    friend bool operator<=(Extended x, Extended y);
    friend bool operator>(Extended x, Extended y);
    friend bool operator>=(Extended x, Extended y);
    friend bool operator==(Extended x, Extended y);

    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kSpecial = 0x7FFF; // the biased exponent of infinities, NaN
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    // The one NaN the arithmetic makes; a widened NaN keeps only its sign.
    static constexpr std::uint64_t kQuietNan = kIntegerBit | (std::uint64_t{1} << 62);

private:
    constexpr Extended(std::uint16_t signAndExponent, std::uint64_t significand)
        : m_signAndExponent(signAndExponent), m_significand(significand) {}

    // The kind of an encoding the arithmetic never makes, or nullptr for one it makes.
    static constexpr const char* UnmadeEncoding(std::uint16_t signAndExponent,
                                                std::uint64_t significand) {
        const int biased = signAndExponent & kSpecial;
        const bool integerBit = (significand & kIntegerBit) != 0;
        if (biased == 0) {
            return integerBit ? "pseudo-denormal" : nullptr;
        }
        if (biased != kSpecial) {
            return integerBit ? nullptr : "unnormal";
        }
        if (!integerBit) {
            return significand == 0 ? "pseudo-infinity" : "pseudo-NaN";
        }
        if (significand == kIntegerBit || significand == kQuietNan) {
            return nullptr;
        }
        return (significand & kQuietNan) == kQuietNan ? "NaN with a payload" : "signalling NaN";
    }
    [[noreturn]] static void RefuseEncoding(std::uint16_t signAndExponent,
                                            std::uint64_t significand, const char* kind);

    // Widens a binary format of `precision` significant bits and exponent bias `bias`.
    template <typename Bits, int precision, int bias, typename Real>
    static constexpr Extended Widened(Real value) {
        constexpr int kFractionBits = precision - 1;
        constexpr Bits kFractionMask = (Bits{1} << kFractionBits) - 1;
        constexpr int kSpecialExponent = 2 * bias + 1;
        const auto bits = std::bit_cast<Bits>(value);
        const auto sign =
            static_cast<std::uint16_t>(bits >> (sizeof(Bits) * 8 - 1) != 0 ? kSignBit : 0);
        const int exponent = static_cast<int>(bits >> kFractionBits) & kSpecialExponent;
        const std::uint64_t fraction = bits & kFractionMask;
        if (exponent == kSpecialExponent) {
            return Extended(static_cast<std::uint16_t>(sign | kSpecial),
                            fraction == 0 ? kIntegerBit : kQuietNan);
        }
        if (exponent == 0 && fraction == 0) {
            return Extended(sign, 0);
        }
        // A subnormal of the narrow format is a normal extended real: shift its leading one up.
        const int shift = exponent != 0 ? 63 - kFractionBits : std::countl_zero(fraction);
        const std::uint64_t significand =
            exponent != 0 ? kIntegerBit | (fraction << shift) : fraction << shift;
        const int unbiased =
            exponent != 0 ? exponent - bias : 1 - bias - (shift - (63 - kFractionBits));
        return Extended(static_cast<std::uint16_t>(sign | (unbiased + kBias)), significand);
    }

    std::uint16_t m_signAndExponent = 0;
    std::uint64_t m_significand = 0;
};

constexpr Extended::Extended(float value) : Extended(Widened<std::uint32_t, 24, 127>(value)) {}
constexpr Extended::Extended(double value) : Extended(Widened<std::uint64_t, 53, 1023>(value)) {}

// Narrowing to the stored formats, to nearest with ties to even. A finite value whose rounded
// magnitude exceeds the target's largest finite value raises EOverflow; NaN and infinities
// pass unchanged, tiny values become subnormal or zero.
float RoundToSingle(Extended x);
double RoundToDouble(Extended x);

// Truncates toward zero to 64 bits and keeps the low 32 bits (2^31 wraps to -2147483648).
// NaN, infinities and values outside the 64-bit range raise EInvalidOp.
std::int32_t TruncToInteger(Extended x);

// The base-2 exponent e of a finite non-zero x: 2^e ≤ |x| < 2^(e+1).
int BinaryExponent(Extended x);

// The whole number nearest to x, ties to even, for 0 ≤ x < 2^64.
std::uint64_t NearestWhole(Extended x);

// The whole number n as an extended real, exactly.
Extended WholeToExtended(std::uint64_t n);

// The reports of the math functions outside their domain, "function: KIND error" ("acos: DOMAIN
// error"), in the order they were made. Whoever calculates owns them and hands them in, as it
// hands in a Working, so that the reports made before a failure are still there when the
// calculation raises; the window shows each in the math error box once the calculation is over.
using MathErrorReports = std::vector<std::string>;

// The math functions, each correctly rounded to an extended real. Outside their domain they add
// a report (DOMAIN and OVERFLOW kinds) or stay silent (TLOSS, the only error sin and cos have),
// then return their default result.
Extended sqrt(double x, MathErrorReports& reports);
Extended acos(double x, MathErrorReports& reports);
Extended sin(double x);
Extended cos(double x);
// The square of x, the one power the calculators take: y is 2.0, and any other exponent is
// refused with std::invalid_argument.
Extended pow(double x, double y, MathErrorReports& reports);

// sin, cos and acos in the given unit, which every caller names. In degrees each is the exact
// function of the angle in degrees, rounded once to an extended real: sin of a whole multiple of
// 180 is a zero with the angle's sign, cos of an odd multiple of 90 is +0, every finite angle is
// reduced exactly, and an infinite or NaN angle gives a NaN without a report. acos reports a
// DOMAIN error outside [-1, 1] in either unit. In radians they are the functions above.
Extended sin(double x, AngleUnit unit);
Extended cos(double x, AngleUnit unit);
Extended acos(double x, AngleUnit unit, MathErrorReports& reports);

// A single real of 2^24 or more in size is a whole number. For the working, which writes such an
// angle in full where its 15 digits cannot: WholeNumberText gives its digits, "-" before a
// negative one, and InWholeTurns the whole turns of 360 degrees in it and the degrees beyond them,
// each exact: angle = turns × 360 + rest, the rest with the angle's sign and below 360 in size.
struct WholeTurns {
    std::string angle;
    std::string turns;
    std::string rest;
};
std::string WholeNumberText(float whole);
WholeTurns InWholeTurns(float wholeDegrees);

// Sets the host's floating-point environment to rounding to nearest with no pending status, for
// the single and double arithmetic outside Extended. Called at start-up and again after every
// fault, before the fault is shown.
void ResetFloatingPointEnvironment();

} // namespace halvorix
