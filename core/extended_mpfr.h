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

// Sets MPFR's exponent range to the extended format's for as long as it lives, then restores
// the range it found: the least exponent of MPFR's 0.1 × 2^e notation is that of the smallest
// subnormal, 2^-16445, the greatest that of the largest finite value, below 2^16384.
class ExtendedExponentRange {
public:
    ExtendedExponentRange();
    ~ExtendedExponentRange();
    ExtendedExponentRange(const ExtendedExponentRange&) = delete;
    ExtendedExponentRange& operator=(const ExtendedExponentRange&) = delete;

private:
    mpfr_exp_t m_savedMinimum;
    mpfr_exp_t m_savedMaximum;
};

// Sets target, of at least 64 bits, to x exactly (a NaN keeps its sign).
void SetFromExtended(mpfr_ptr target, Extended x);

// Rounds value once to an extended real, to nearest with ties to even: beyond the range it gives
// an infinity, below it a subnormal or a zero. A NaN gives the quiet NaN of the same sign.
Extended RoundToExtended(mpfr_srcptr value);

} // namespace halvorix
