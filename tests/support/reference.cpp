// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference.h"

#include "core/extended_mpfr.h"

#include <cstdio>

namespace halvorix::support {

// Base 10 is fixed, and no end pointer is taken, so text left over after the number goes
// unreported.
Extended NearestExtended(const std::string& decimal) {
    const ExtendedMpfrScope scope;
    MPFR_DECL_INIT(nearest, kExtendedPrecision);
    const int ternary = mpfr_strtofr(nearest, decimal.c_str(), nullptr, 10, MPFR_RNDN);
    // The ternary value tells on which side of the exact decimal the first rounding fell. Passing
    // it on lets the shorter subnormal precision be rounded to without a double-rounding error.
    // The range check goes first because mpfr_subnormalize expects a value already inside the
    // current exponent range.
    mpfr_subnormalize(nearest, mpfr_check_range(nearest, ternary, MPFR_RNDN), MPFR_RNDN);
    return RoundToExtended(nearest); // exact: the value is rounded already
}

bool Identical(Extended x, Extended y) {
    return x.signAndExponent() == y.signAndExponent() && x.significand() == y.significand();
}

std::string BitsText(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%04X:%016llX", static_cast<unsigned>(x.signAndExponent()),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

} // namespace halvorix::support

namespace halvorix {

void PrintTo(Extended x, std::ostream* out) {
    *out << support::BitsText(x);
}

} // namespace halvorix
