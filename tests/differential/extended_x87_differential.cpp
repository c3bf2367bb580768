// SPDX-License-Identifier: GPL-3.0-or-later
// Extended's arithmetic against the x87 floating-point unit, whose 80-bit extended real with
// 64-bit precision control is the format Extended carries on every machine: on x86 the hardware
// is the reference. Every operation the calculators use (+ − × ÷, the comparisons, negation,
// widening from single and double reals, RoundToSingle, RoundToDouble, TruncToInteger, sqrt and
// the square of pow, and the parts RealToText takes apart) is run on random operands weighted to
// the edges: subnormals, the overflow thresholds of extended, double and single reals, halfway
// cases of the narrowings, exact cancellation, signed zeros, infinities and NaN. The outcome,
// all bits of the result or the fault raised, must be the same; the faults of the x87 are read
// from its exception flags.
//
// Built only where long double is the x87's extended real.

#include "differential_run.h"

#include "core/numeric.h"
#include "tests/support/outcome.h"
#include "tests/support/reference.h"

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "needs the x87 extended real");

namespace halvorix::differential {

namespace {

using support::BitsText;
using support::Failure;
using support::Outcome;

long double ToX87(Extended x) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.significand();
    const std::uint16_t signAndExponent = x.signAndExponent();
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    long double value = 0.0L;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The x87's result as an extended real. Extended has one NaN of each sign, while the x87 keeps
// the payload of a NaN widened from a double: a NaN is compared by its sign alone.
Extended FromX87(long double value) {
    if (std::isnan(value)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return std::signbit(value) ? -nan : nan;
    }
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
    return Extended::FromBits(signAndExponent, significand);
}

// Runs an x87 operation between clearing and reading its exception flags. The operation is
// called through a volatile pointer, so that the compiler can neither fold it nor move it away
// from the flags.
template <typename Result, typename... Operands>
std::string X87Outcome(Result (*operation)(Operands...), Operands... operands,
                       const std::function<std::string(Result)>& shown) {
    Result (*volatile const opaque)(Operands...) = operation;
    std::feclearexcept(FE_ALL_EXCEPT);
    const Result result = opaque(operands...);
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if ((raised & FE_INVALID) != 0) {
        return support::kInvalidOp;
    }
    if ((raised & FE_DIVBYZERO) != 0) {
        return support::kZeroDivide;
    }
    if ((raised & FE_OVERFLOW) != 0) {
        return support::kOverflow;
    }
    return shown(result);
}

std::string ShownX87(long double value) {
    return BitsText(FromX87(value));
}

template <typename Real> std::string ShownReal(Real value) {
    return BitsText(Extended(value));
}

long double X87Sum(long double x, long double y) {
    return x + y;
}
long double X87Difference(long double x, long double y) {
    return x - y;
}
long double X87Product(long double x, long double y) {
    return x * y;
}
long double X87Quotient(long double x, long double y) {
    return x / y;
}
float X87Single(long double x) {
    return static_cast<float>(x);
}
double X87Double(long double x) {
    return static_cast<double>(x);
}
// The x87's conversion to 64 bits with truncation; out of range it raises its invalid flag
// (through llrint, since a cast out of range would be undefined behaviour).
long long X87Truncated(long double x) {
    std::fesetround(FE_TOWARDZERO);
    const long long truncated = std::llrint(x);
    std::fesetround(FE_TONEAREST);
    return truncated;
}
long double X87SquareRoot(long double x) {
    return std::sqrt(x);
}

// The unbiased exponents at the edges: the least normal extended exponent and the subnormals
// below it, the largest, the double and single thresholds of overflow and of subnormals, and
// the middle of the range.
int EdgeExponent(std::mt19937_64& random) {
    const int edges[] = {-16382, 16383, 1023, -1022, -1074, 127, -126, -149, 0, 63, 31};
    const int edge = edges[Uniform(random, 0, static_cast<int>(std::size(edges)) - 1)];
    return std::clamp(edge + Uniform(random, -70, 70), -16382, 16383);
}

// Significands with the integer bit set: random ones, and ones that put a narrowing on or next
// to its halfway point (a one after the 24 or 53 kept bits, then zeros or a last unit).
std::uint64_t NormalSignificand(std::mt19937_64& random) {
    const std::uint64_t bits = random() | Extended::kIntegerBit;
    const int kept = OneIn(random, 2) ? 24 : 53;
    const std::uint64_t lowMask = (std::uint64_t{1} << (64 - kept)) - 1;
    const std::uint64_t half = std::uint64_t{1} << (63 - kept);
    switch (Uniform(random, 0, 5)) {
    case 0:
        return (bits & ~lowMask) | half;
    case 1:
        return (bits & ~lowMask) | half | 1;
    case 2:
        return (bits & ~lowMask) | (half - 1);
    case 3:
        return bits & ~(std::uint64_t{0xFFFFFFFFFFFF} >> Uniform(random, 0, 47)); // short
    case 4:
        return OneIn(random, 2) ? ~std::uint64_t{0} : Extended::kIntegerBit;
    default:
        return bits;
    }
}

bool IsNormal(Extended x) {
    const int biased = x.biasedExponent();
    return biased != 0 && biased != Extended::kSpecial;
}

Extended RandomExtended(std::mt19937_64& random) {
    const std::uint16_t sign = OneIn(random, 2) ? Extended::kSignBit : 0;
    switch (Uniform(random, 0, 19)) {
    case 0:
        return Extended::FromBits(sign, 0);
    case 1:
        return Extended::FromBits(sign | Extended::kSpecial, Extended::kIntegerBit);
    case 2:
        return Extended::FromBits(sign | Extended::kSpecial, Extended::kQuietNan);
    case 3:
    case 4: // an extended subnormal
        return Extended::FromBits(sign, random() >> Uniform(random, 1, 63));
    case 5:
    case 6:
    case 7: // anywhere in the range
        return Extended::FromBits(
            static_cast<std::uint16_t>(sign | Uniform(random, 1, Extended::kSpecial - 1)),
            NormalSignificand(random));
    default:
        return Extended::FromBits(
            static_cast<std::uint16_t>(sign | (EdgeExponent(random) + Extended::kBias)),
            NormalSignificand(random));
    }
}

// The second operand: unrelated, the same or its negation (exact cancellation), a few units
// away (the integer bit kept), or of the same exponent and either sign.
Extended Partner(std::mt19937_64& random, Extended x) {
    const int choice = Uniform(random, 0, 5);
    if (choice == 0) {
        return x;
    }
    if (choice == 1) {
        return -x;
    }
    if (choice == 2 && IsNormal(x)) {
        const auto units = static_cast<std::uint64_t>(Uniform(random, -3, 3));
        return Extended::FromBits(x.signAndExponent(),
                                  (x.significand() + units) | Extended::kIntegerBit);
    }
    if (choice == 3 && IsNormal(x)) {
        const std::uint16_t sign = OneIn(random, 2) ? Extended::kSignBit : 0;
        return Extended::FromBits(static_cast<std::uint16_t>(x.signAndExponent() ^ sign),
                                  NormalSignificand(random));
    }
    return RandomExtended(random);
}

// A double from its bits, or one near the edges of the double and single ranges (ldexp rounds
// into the subnormals and overflows to infinity exactly).
double RandomDouble(std::mt19937_64& random) {
    if (OneIn(random, 2)) {
        double value = 0.0;
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    const int edges[] = {1023, -1022, -1074, 127, -126, -149, 0, 52};
    const int edge = edges[Uniform(random, 0, static_cast<int>(std::size(edges)) - 1)];
    const double significand = 1.0 + std::ldexp(static_cast<double>(random() >> 12), -52);
    const double value = std::ldexp(significand, edge + Uniform(random, -5, 5));
    return OneIn(random, 2) ? -value : value;
}

std::string Pair(Extended x, Extended y) {
    return BitsText(x) + " " + BitsText(y);
}

void CheckArithmetic(Tally& tally, Extended x, Extended y) {
    const long double a = ToX87(x);
    const long double b = ToX87(y);
    const std::string operands = Pair(x, y);
    const auto shown = std::function<std::string(long double)>(ShownX87);
    tally.check("+", operands, Outcome([&] { return BitsText(x + y); }),
                X87Outcome<long double, long double, long double>(X87Sum, a, b, shown));
    tally.check("-", operands, Outcome([&] { return BitsText(x - y); }),
                X87Outcome<long double, long double, long double>(X87Difference, a, b, shown));
    tally.check("*", operands, Outcome([&] { return BitsText(x * y); }),
                X87Outcome<long double, long double, long double>(X87Product, a, b, shown));
    tally.check("/", operands, Outcome([&] { return BitsText(x / y); }),
                X87Outcome<long double, long double, long double>(X87Quotient, a, b, shown));
}

// Comparisons with a NaN raise EInvalidOp; otherwise the x87's order decides.
void CheckComparisons(Tally& tally, Extended x, Extended y) {
    const long double a = ToX87(x);
    const long double b = ToX87(y);
    const bool unordered = std::isnan(a) || std::isnan(b);
    const auto reference = [&](bool result) {
        return unordered ? support::kInvalidOp : std::string(result ? "true" : "false");
    };
    const auto outcome = [](const std::function<bool()>& compare) {
        return Outcome([&] { return std::string(compare() ? "true" : "false"); });
    };
    const std::string operands = Pair(x, y);
    tally.check("<", operands, outcome([&] { return x < y; }), reference(a < b));
    tally.check("<=", operands, outcome([&] { return x <= y; }), reference(a <= b));
    tally.check(">", operands, outcome([&] { return x > y; }), reference(a > b));
    tally.check(">=", operands, outcome([&] { return x >= y; }), reference(a >= b));
    tally.check("==", operands, outcome([&] { return x == y; }), reference(a == b));
}

void CheckConversions(Tally& tally, Extended x) {
    const long double a = ToX87(x);
    const std::string operand = BitsText(x);
    tally.check("negation", operand, BitsText(-x), ShownX87(-a));
    tally.check("RoundToSingle", operand, Outcome([&] { return ShownReal(RoundToSingle(x)); }),
                X87Outcome<float, long double>(X87Single, a, ShownReal<float>));
    tally.check("RoundToDouble", operand, Outcome([&] { return ShownReal(RoundToDouble(x)); }),
                X87Outcome<double, long double>(X87Double, a, ShownReal<double>));
    const auto lowBits = [](long long wide) {
        return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(wide)));
    };
    tally.check("TruncToInteger", operand,
                Outcome([&] { return std::to_string(TruncToInteger(x)); }),
                X87Outcome<long long, long double>(X87Truncated, a, lowBits));
    if (x.isFinite() && !x.isZero()) {
        tally.check("BinaryExponent", operand, std::to_string(BinaryExponent(x)),
                    std::to_string(std::ilogb(a)));
    }
    if (!x.signBit() && x.isFinite() && a < 0x1p64L) {
        const long double nearest = std::nearbyint(a);
        tally.check("NearestWhole", operand, std::to_string(NearestWhole(x)),
                    nearest < 0x1p64L ? std::to_string(static_cast<std::uint64_t>(nearest))
                                      : "18446744073709551616");
    }
}

void CheckDoubleOperations(Tally& tally, double d, float f, std::uint64_t whole) {
    char operand[64];
    std::snprintf(operand, sizeof operand, "%a", d);
    tally.check("widening of a double", operand, BitsText(d), ShownX87(d));
    std::snprintf(operand, sizeof operand, "%a", static_cast<double>(f));
    tally.check("widening of a single", operand, BitsText(f), ShownX87(f));
    tally.check("WholeToExtended", std::to_string(whole), BitsText(WholeToExtended(whole)),
                ShownX87(static_cast<long double>(whole)));
    MathErrorReports reports; // none: the operands lie in the domains
    if (!std::signbit(d)) {   // the domain of sqrt without its report
        const auto shown = std::function<std::string(long double)>(ShownX87);
        tally.check("sqrt", operand, BitsText(sqrt(d, reports)),
                    X87Outcome<long double, long double>(X87SquareRoot, d, shown));
    }
    if (std::fpclassify(d) == FP_NORMAL) {
        tally.check("pow(x, 2)", operand, BitsText(pow(d, 2.0, reports)),
                    ShownX87(static_cast<long double>(d) * d));
    }
}

// Returns the exit status: 0 when every outcome is the x87's.
int CompareWithX87(Run& run) {
    Tally tally("x87");
    for (std::size_t i = 0; i < run.count; ++i) {
        const Extended x = RandomExtended(run.random);
        const Extended y = Partner(run.random, x);
        CheckArithmetic(tally, x, y);
        CheckComparisons(tally, x, y);
        CheckConversions(tally, x);
        const double d = RandomDouble(run.random);
        const auto f = static_cast<float>(d);
        CheckDoubleOperations(tally, d, f, run.random() >> Uniform(run.random, 0, 63));
    }
    std::printf("Extended against the x87: %zu operand sets, %zu outcomes compared, %zu differ\n",
                run.count, tally.checked(), tally.differing());
    return tally.status();
}

} // namespace

} // namespace halvorix::differential

int main(int argc, char** argv) {
    halvorix::differential::Run run =
        halvorix::differential::StartRun(argc, argv, "Extended against the x87");
    return halvorix::differential::CompareWithX87(run);
}
