// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended_mpfr.h"
#include "core/numeric.h"
#include "tests/support/outcome.h"
#include "tests/support/reference.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace halvorix {
namespace {

using support::BitsText;

// A caller that uses MPFR itself: an exponent range far narrower than the extended one, in which
// 2^-30 underflows and 2^30 overflows, and flags of which some are set and some are clear.
constexpr mpfr_exp_t kCallerLeastExponent = -20;
constexpr mpfr_exp_t kCallerGreatestExponent = 20;
constexpr mpfr_flags_t kCallerFlags = MPFR_FLAGS_UNDERFLOW | MPFR_FLAGS_NAN | MPFR_FLAGS_ERANGE;

// Puts the caller's state in place for as long as it lives, then MPFR's state as it found it.
class CallerMpfrState {
public:
    CallerMpfrState()
        : m_savedMinimum(mpfr_get_emin()), m_savedMaximum(mpfr_get_emax()),
          m_savedFlags(mpfr_flags_save()) {
        mpfr_set_emin(kCallerLeastExponent);
        mpfr_set_emax(kCallerGreatestExponent);
        mpfr_flags_restore(kCallerFlags, MPFR_FLAGS_ALL);
    }
    ~CallerMpfrState() {
        mpfr_set_emin(m_savedMinimum);
        mpfr_set_emax(m_savedMaximum);
        mpfr_flags_restore(m_savedFlags, MPFR_FLAGS_ALL);
    }
    CallerMpfrState(const CallerMpfrState&) = delete;
    CallerMpfrState& operator=(const CallerMpfrState&) = delete;

private:
    mpfr_exp_t m_savedMinimum;
    mpfr_exp_t m_savedMaximum;
    mpfr_flags_t m_savedFlags;
};

constexpr Extended kOne = 1.0;
constexpr Extended kLargest = Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);

// The extended real through SetFromExtended and back through RoundToExtended.
Extended ThroughMpfr(Extended x) {
    MPFR_DECL_INIT(value, kExtendedPrecision);
    SetFromExtended(value, x);
    return RoundToExtended(value);
}

struct RoundingCase {
    const char* name;
    std::function<Extended()> operation;
    std::string expected; // the result's bits, or the failure
};

// How GoogleTest names a row that fails.
void PrintTo(const RoundingCase& row, std::ostream* out) {
    *out << row.name;
}

class CallerState : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(CallerState, NeitherChangesTheResultNorIsChanged) {
    const CallerMpfrState caller;
    const std::string outcome = support::Outcome([] { return BitsText(GetParam().operation()); });
    const mpfr_exp_t leastExponent = mpfr_get_emin();
    const mpfr_exp_t greatestExponent = mpfr_get_emax();
    const mpfr_flags_t flags = mpfr_flags_save();

    EXPECT_EQ(outcome, GetParam().expected);
    EXPECT_EQ(leastExponent, kCallerLeastExponent);
    EXPECT_EQ(greatestExponent, kCallerGreatestExponent);
    EXPECT_EQ(flags, kCallerFlags);
}

// Every operation that rounds through MPFR, with results outside the caller's range, inexact
// results (which would raise MPFR's inexact flag) and faults raised half-way.
INSTANTIATE_TEST_SUITE_P(
    EveryRoundingOperation, CallerState,
    ::testing::Values(
        RoundingCase{"sum_above_the_range", [] { return Extended(0x1p30) + 0x1p30; },
                     BitsText(0x1p31)},
        RoundingCase{"difference_below_the_range", [] { return Extended(0x1p-30) - 0x1p-31; },
                     BitsText(0x1p-31)},
        RoundingCase{"product_below_the_range", [] { return Extended(0x1p-15) * 0x1p-15; },
                     BitsText(0x1p-30)},
        RoundingCase{"quotient_above_the_range", [] { return kOne / 0x1p-30; }, BitsText(0x1p30)},
        RoundingCase{"inexact_quotient", [] { return kOne / 3.0; },
                     BitsText(Extended::FromBits(0x3FFD, 0xAAAAAAAAAAAAAAAB))},
        RoundingCase{"overflow_fault", [] { return kLargest * 2.0; }, support::kOverflow},
        RoundingCase{"double_above_the_range", [] { return Extended(RoundToDouble(0x1p200)); },
                     BitsText(0x1p200)},
        RoundingCase{"double_overflow_fault", [] { return Extended(RoundToDouble(kLargest)); },
                     support::kOverflow},
        RoundingCase{"single_subnormal", [] { return Extended(RoundToSingle(0x1p-140)); },
                     BitsText(0x1p-140f)},
        RoundingCase{"inexact_single", [] { return Extended(RoundToSingle(0.1)); }, BitsText(0.1f)},
        RoundingCase{"through_mpfr_and_back", [] { return ThroughMpfr(0x1p200); },
                     BitsText(0x1p200)},
        RoundingCase{"square_root",
                     [] {
                         MathErrorReports reports;
                         return sqrt(0x1p60, reports);
                     },
                     BitsText(0x1p30)},
        RoundingCase{"arc_cosine",
                     [] {
                         MathErrorReports reports;
                         return acos(-1.0, reports);
                     },
                     BitsText(Extended::FromBits(0x4000, 0xC90FDAA22168C235))},
        RoundingCase{"sine", [] { return sin(0x1p40); },
                     BitsText(Extended::FromBits(0xBFFD, 0xCFB89138B6AEC68E))},
        RoundingCase{"cosine", [] { return cos(0x1p40); },
                     BitsText(Extended::FromBits(0xBFFE, 0xE9FC2BBD9D5441D9))},
        RoundingCase{"square",
                     [] {
                         MathErrorReports reports;
                         return pow(0x1p-15, 2.0, reports);
                     },
                     BitsText(0x1p-30)},
        // 360 × 2^190 degrees, a whole number of turns beyond the caller's range.
        RoundingCase{"sine_in_degrees", [] { return sin(0x1.68p198, AngleUnit::Degrees); },
                     BitsText(0.0)},
        RoundingCase{"cosine_in_degrees", [] { return cos(0x1.68p198, AngleUnit::Degrees); },
                     BitsText(1.0)},
        RoundingCase{"arc_cosine_in_degrees",
                     [] {
                         MathErrorReports reports;
                         return acos(0x1p-30, AngleUnit::Degrees, reports);
                     },
                     BitsText(Extended::FromBits(0x4005, 0xB3FFFFFE35A23E5A))}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace halvorix
