// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "core/sequence.h"
#include "core/variant_conversion.h"
#include "core/working.h"
#include "tests/support/outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

namespace halvorix {
namespace {

using support::kOverflow;
using support::kVariantError;
using support::Outcome;

// The designed settings: the full stop as the decimal separator.
constexpr CalculationSettings kDesigned;

// The geometric term one multiplication at a time, as the definition reads: truncate the first
// term, then for i = 1, 2, … while i < position multiply (exactly, in extended real) and
// truncate; any term outside the 32-bit range is an overflow.
std::int32_t StepByStepGeometricTerm(float firstTerm, float position, float ratio) {
    const auto truncatedInRange = [](Extended term) {
        if (!(term > Extended(-2147483649.0) && term < Extended(2147483648.0))) {
            throw EOverflow();
        }
        return TruncToInteger(term);
    };
    std::int32_t term = truncatedInRange(firstTerm);
    for (std::int64_t i = 1; static_cast<double>(i) < position; ++i) {
        term = truncatedInRange(Extended(static_cast<double>(term)) * ratio);
    }
    return term;
}

std::string TermText(const std::function<std::int32_t()>& term) {
    return Outcome([&] { return std::to_string(term()); });
}

// Ratios near ±1 keep the term alive for thousands of steps and exercise the runs of equal
// changes; the others overflow or die out quickly.
float RandomRatio(std::mt19937_64& random) {
    std::uniform_int_distribution<int> shape(0, 5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> ulps(-2000, 2000);
    switch (shape(random)) {
    case 0:
        return unit(random) * 4.0f;
    case 1:
        return 1.0f + static_cast<float>(ulps(random)) * 0x1p-23f;
    case 2:
        return -1.0f + static_cast<float>(ulps(random)) * 0x1p-23f;
    case 3:
        return 1.0f + unit(random) * 0.01f;
    case 4:
        return -(1.0f + unit(random) * 0.01f);
    default:
        return std::round(unit(random) * 3.0f); // -3 … 3, whole, including 0 and ±1
    }
}

float RandomFirstTerm(std::mt19937_64& random) {
    std::uniform_int_distribution<int> shape(0, 3);
    std::uniform_real_distribution<float> small(-100.0f, 100.0f);
    std::uniform_int_distribution<std::int64_t> whole(-2147483648LL, 2147483647LL);
    switch (shape(random)) {
    case 0:
        return small(random);
    case 1:
        return static_cast<float>(whole(random));
    case 2:
        return static_cast<float>(whole(random)) / 4096.0f;
    default:
        return whole(random) < 0 ? -2147483648.0f : 2147483520.0f; // the edges of the range
    }
}

// The same seed on every run, so that a failure repeats; HALVORIX_SEED sets another one, and
// HALVORIX_SEED=random draws a fresh one.
std::uint64_t Seed() {
    constexpr std::uint64_t kFixedSeed = 20261216;
    const char* const chosen = std::getenv("HALVORIX_SEED");
    if (chosen == nullptr) {
        return kFixedSeed;
    }
    const std::uint64_t seed = std::string(chosen) == "random" ? std::random_device{}()
                                                               : std::strtoull(chosen, nullptr, 10);
    std::cout << "seed " << seed << "\n";
    return seed;
}

TEST(GeometricTerm, AgreesWithTheStepByStepLoop) {
    const std::uint64_t seed = Seed();
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<float> position(-2.0f, 3000.0f);
    for (int i = 0; i < 20000; ++i) {
        const float first = RandomFirstTerm(random);
        const float ratio = RandomRatio(random);
        const float at = i % 3 == 0 ? std::round(position(random)) : position(random);
        ASSERT_EQ(TermText([&] { return GeometricTerm(first, at, ratio, kDesigned); }),
                  TermText([&] { return StepByStepGeometricTerm(first, at, ratio); }))
            << "first " << first << " position " << at << " ratio " << ratio << " (seed " << seed
            << ")";
    }
}

// The index of a term's line from its name, "a" and subscript digits: "a₁₂" is 12. Each subscript
// digit is three bytes, the last one 0x80 plus the digit.
std::uint64_t TermIndex(std::string_view name) {
    constexpr std::size_t kDigitBytes = 3;
    std::uint64_t index = 0;
    for (std::size_t at = 1; at + kDigitBytes <= name.size(); at += kDigitBytes) {
        index = index * 10 + (static_cast<unsigned char>(name[at + kDigitBytes - 1]) - 0x80);
    }
    return index;
}

// Every term the working shows, the first ones and those the runs of equal changes give, is the
// term the step-by-step loop reaches at that index, and the last one shown is the result, each
// written with the minus sign of the working.
TEST(GeometricTerm, WorkingShowsTheTermsOfTheStepByStepLoop) {
    const std::uint64_t seed = Seed();
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<float> position(-2.0f, 3000.0f);
    for (int i = 0; i < 600; ++i) {
        const float first = RandomFirstTerm(random);
        const float ratio = RandomRatio(random);
        const float at = i % 3 == 0 ? std::round(position(random)) : position(random);
        Working working;
        const std::string result =
            TermText([&] { return GeometricTerm(first, at, ratio, kDesigned, &working); });
        const bool failed = result.starts_with("E");
        const std::size_t terms = working.steps.size() - (failed ? 1 : 0);
        for (std::size_t s = 0; s < terms; ++s) {
            const Step& step = working.steps[s];
            if (step.name.empty()) {
                continue; // words
            }
            const auto index = static_cast<float>(TermIndex(step.name));
            ASSERT_EQ(step.links.back().text, WithMinusSign(TermText([&] {
                          return StepByStepGeometricTerm(first, index, ratio);
                      })))
                << step.name << " of first " << first << " position " << at << " ratio " << ratio
                << " (seed " << seed << ")";
        }
        if (!failed) {
            ASSERT_EQ(working.steps.back().links.back().text, WithMinusSign(result));
        }
    }
}

struct FarTerm {
    const char* name;
    float first;
    float position;
    float ratio;
    std::string outcome;
};

class GeometricTermFarOut : public ::testing::TestWithParam<FarTerm> {};

// Positions far beyond the 32-bit counter still end, with the term the loop would reach.
TEST_P(GeometricTermFarOut, Ends) {
    const FarTerm& c = GetParam();
    EXPECT_EQ(TermText([&] { return GeometricTerm(c.first, c.position, c.ratio, kDesigned); }),
              c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, GeometricTermFarOut,
    ::testing::Values(
        FarTerm{"ratio_minus_one_far_out", 5, 3e38f, -1, "-5"},
        FarTerm{"ratio_minus_one_odd_count", 5, 4.0f, -1, "-5"},
        FarTerm{"ratio_minus_one_at_two_to_31", 5, 2147483648.0f, -1, "-5"},
        FarTerm{"ratio_one", -7, 3e38f, 1, "-7"},
        FarTerm{"decay_to_zero", 2147483520.0f, 1e9f, 0.99999994f, "0"},
        FarTerm{"first_term_two_to_31", 2147483648.0f, 1, 2, kOverflow},
        FarTerm{"growth_overflows", 1073741824.0f, 3e38f, 1.0000001f, kOverflow},
        FarTerm{"most_negative_flipped", -2147483648.0f, 3, -1, kOverflow},
        FarTerm{"most_negative_kept", -2147483648.0f, 3e38f, 1, "-2147483648"},
        FarTerm{"zero_ratio", 9, 3e38f, 0, "0"},
        FarTerm{"doubling_to_the_edge", 1, 31, 2, "1073741824"},
        FarTerm{"doubling_past_the_edge", 1, 32, 2, kOverflow},
        FarTerm{"first_term_beyond_range", 4e9f, 1, 2, kOverflow},
        FarTerm{"huge_ratio", 1, 2, 5e9f, kOverflow},
        // 2147483008 grows by 255 a step: the run of equal steps ends at the edge.
        FarTerm{"equal_steps_past_the_edge", 2147483000.0f, 4, 1.00000012f, kOverflow},
        FarTerm{"equal_steps_to_the_edge", 2147483000.0f, 3, 1.00000012f, "2147483518"}),
    [](const auto& info) { return std::string(info.param.name); });

struct VariantText {
    const char* text;
    std::string value; // RealToText of the double, or the failure
};

class VariantConversion : public ::testing::TestWithParam<VariantText> {};

// The sequence step reads its terms with its own parser: these are the forms it takes.
TEST_P(VariantConversion, AcceptsPlainNumbersOnly) {
    EXPECT_EQ(Outcome([] { return RealToText(VariantTextToDouble(GetParam().text, '.'), '.'); }),
              GetParam().value)
        << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, VariantConversion,
    ::testing::Values(VariantText{"12", "12"}, VariantText{"-0.5", "-0.5"}, VariantText{"+3", "3"},
                      VariantText{".5", "0.5"}, VariantText{"5.", "5"}, VariantText{"  7  ", "7"},
                      VariantText{"1e3", "1000"}, VariantText{"2.5E-3", "0.0025"},
                      VariantText{"1e-400", "0"}, VariantText{"0.1", "0.1"},
                      VariantText{"", kVariantError}, VariantText{" ", kVariantError},
                      VariantText{".", kVariantError}, VariantText{"-", kVariantError},
                      VariantText{"abc", kVariantError}, VariantText{"1,5", kVariantError},
                      VariantText{"1e", kVariantError}, VariantText{"0x10", kVariantError},
                      VariantText{"1 2", kVariantError}, VariantText{"\t1", kVariantError},
                      VariantText{"1e400", kVariantError}, VariantText{"inf", kVariantError},
                      VariantText{"nan", kVariantError}));

TEST(VariantConversion, FollowsTheDecimalSeparator) {
    EXPECT_EQ(VariantTextToDouble("1,5", ','), 1.5);
    EXPECT_THROW((void)VariantTextToDouble("1.5", ','), EVariantError);
}

TEST(VariantConversion, RejectsStepsBeyondTheSingleRange) {
    EXPECT_EQ(VariantDoubleToSingle(0.1), 0.1f);
    EXPECT_EQ(VariantDoubleToSingle(3.4028235e38), 3.4028234663852886e38f);
    EXPECT_THROW((void)VariantDoubleToSingle(1e39), EVariantError);
    EXPECT_THROW((void)VariantDoubleToSingle(-1e41), EVariantError);
}

} // namespace
} // namespace halvorix
