// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numeric.h"

#define MPFR_USE_INTMAX_T
#include <mpfr.h>

namespace halvorix {

// The bridge between Extended and GNU MPFR, which carries out the extended arithmetic: MPFR
// numbers of 64-bit precision, rounded to nearest, become extended reals once they are brought
// into the extended exponent range with its subnormals.

constexpr mpfr_prec_t kExtendedPrecision = 64;

// MPFR's state for the extended arithmetic, for as long as it lives: the exponent range is the
// extended format's (the least exponent of MPFR's 0.1 × 2^e notation is that of the smallest
// subnormal, 2^-16445, the greatest that of the largest finite value, below 2^16384). When it
// ends, the range and the flags are again what the caller had, so that the arithmetic neither
// depends on nor disturbs a caller that uses MPFR itself.
class ExtendedMpfrScope {
public:
    ExtendedMpfrScope();
    ~ExtendedMpfrScope();
    ExtendedMpfrScope(const ExtendedMpfrScope&) = delete;
    ExtendedMpfrScope& operator=(const ExtendedMpfrScope&) = delete;

private:
    mpfr_exp_t m_savedMinimum;
    mpfr_exp_t m_savedMaximum;
    mpfr_flags_t m_savedFlags;
};

// Sets target, of at least 64 bits, to x exactly (a NaN keeps its sign), whatever exponent range
// the caller has set.
void SetFromExtended(mpfr_ptr target, Extended x);

// Rounds value once to an extended real, to nearest with ties to even: beyond the range it gives
// an infinity, below it a subnormal or a zero. A NaN gives the quiet NaN of the same sign.
Extended RoundToExtended(mpfr_srcptr value);

} // namespace halvorix
