// SPDX-License-Identifier: GPL-3.0-or-later
// acos, sin and cos against MPFR at 256 bits, rounded once to an extended real: the functions
// promise the correctly rounded extended result, which no host library gives, so the same bits
// come out on every machine. The arguments: any double in each function's domain, and the
// places where the result is hardest to round or to reduce: near ±1 and 0 for acos, near the
// multiples of π/2, tiny and subnormal arguments, and large ones up to 2^53 for sin and cos.

#include "differential_run.h"

#include "core/extended_mpfr.h"
#include "tests/support/reference.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace halvorix::differential {

namespace {

constexpr mpfr_prec_t kReferencePrecision = 256;
constexpr double kTotalLossOfPrecision = 9007199254740992.0; // 2^53

using Function = Extended (*)(double);
using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

Extended Reference(MpfrFunction function, double x) {
    MPFR_DECL_INIT(argument, 53);
    MPFR_DECL_INIT(result, kReferencePrecision);
    mpfr_set_d(argument, x, MPFR_RNDN);
    function(result, argument, MPFR_RNDN);
    return RoundToExtended(result);
}

double Bits(std::uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double RandomCosine(std::mt19937_64& random) {
    const double unit = std::ldexp(static_cast<double>(random() >> 11), -53); // [0, 1)
    switch (Uniform(random, 0, 3)) {
    case 0:
        return 1.0 - std::ldexp(unit, -Uniform(random, 0, 60)); // near 1
    case 1:
        return std::ldexp(unit, -Uniform(random, 0, 1074)); // near 0, subnormals too
    default:
        return unit;
    }
}

double RandomAngle(std::mt19937_64& random) {
    const double unit = std::ldexp(static_cast<double>(random() >> 11), -53);
    switch (Uniform(random, 0, 4)) {
    case 0: // near a multiple of π/2
        return std::nearbyint(unit * 1e6) * 1.5707963267948966 +
               std::ldexp(unit - 0.5, -Uniform(random, 20, 60));
    case 1:
        return std::ldexp(unit, -Uniform(random, 0, 1074));
    case 2:
        return std::ldexp(unit, Uniform(random, 0, 52)); // up to 2^53
    default: {
        const double any = std::fabs(Bits(random()));
        return any < kTotalLossOfPrecision ? any : unit * 8.0;
    }
    }
}

struct Check {
    const char* name;
    Function function;
    MpfrFunction reference;
    double (*argument)(std::mt19937_64&);
};

// Returns the exit status: 0 when every result is the correctly rounded one.
int CompareWithMpfr(Run& run) {
    // The arguments of acos lie in its domain, where it makes no report.
    const auto acosInDomain = [](double x) {
        MathErrorReports reports;
        return acos(x, reports);
    };
    const Check checks[] = {{"acos", acosInDomain, mpfr_acos, RandomCosine},
                            {"sin", sin, mpfr_sin, RandomAngle},
                            {"cos", cos, mpfr_cos, RandomAngle}};
    Tally tally("MPFR");
    for (const Check& check : checks) {
        for (std::size_t i = 0; i < run.count; ++i) {
            const double magnitude = check.argument(run.random);
            const double x = OneIn(run.random, 2) ? -magnitude : magnitude;
            char argument[32];
            std::snprintf(argument, sizeof argument, "%a", x);
            tally.check(check.name, argument, support::BitsText(check.function(x)),
                        support::BitsText(Reference(check.reference, x)));
        }
    }
    std::printf("acos, sin and cos against MPFR at %d bits: %zu arguments each, %zu differ\n",
                static_cast<int>(kReferencePrecision), run.count, tally.differing());
    return tally.status();
}

} // namespace

} // namespace halvorix::differential

int main(int argc, char** argv) {
    halvorix::differential::Run run =
        halvorix::differential::StartRun(argc, argv, "acos, sin and cos against MPFR");
    return halvorix::differential::CompareWithMpfr(run);
}
