#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "core/sequence.h"
#include "core/variant_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

namespace halvorix {
namespace {

// The geometric term one multiplication at a time, as the definition reads: truncate the first
// term, then for i = 1, 2, … while i < position multiply and truncate; any term outside the
// 32-bit range is an overflow.
std::int32_t StepByStepGeometricTerm(float firstTerm, float position, float ratio) {
    const auto inRange = [](long double term) {
        if (!(term >= -2147483648.0L && term <= 2147483647.0L)) {
            throw EOverflow();
        }
        return static_cast<std::int32_t>(term);
    };
    std::int32_t term = inRange(std::trunc(static_cast<long double>(firstTerm)));
    for (std::int64_t i = 1; static_cast<long double>(i) < position; ++i) {
        term = inRange(std::trunc(static_cast<long double>(term) * ratio));
    }
    return term;
}

std::string Outcome(const std::function<std::int32_t()>& term) {
    try {
        return std::to_string(term());
    } catch (const Exception& failure) {
        return failure.className();
    }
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

// A fresh seed each run, or the one in HALVORIX_SEED to replay a failure.
std::uint64_t Seed() {
    const char* replay = std::getenv("HALVORIX_SEED");
    return replay != nullptr ? std::strtoull(replay, nullptr, 10) : std::random_device{}();
}

TEST(GeometricTerm, AgreesWithTheStepByStepLoop) {
    const std::uint64_t seed = Seed();
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<float> position(-2.0f, 3000.0f);
    for (int i = 0; i < 20000; ++i) {
        const float first = RandomFirstTerm(random);
        const float ratio = RandomRatio(random);
        const float at = i % 3 == 0 ? std::round(position(random)) : position(random);
        ASSERT_EQ(Outcome([&] { return GeometricTerm(first, at, ratio); }),
                  Outcome([&] { return StepByStepGeometricTerm(first, at, ratio); }))
            << "first " << first << " position " << at << " ratio " << ratio << " (seed " << seed
            << ")";
    }
}

struct FarTerm {
    const char* name;
    float first;
    float position;
    float ratio;
    const char* outcome;
};

class GeometricTermFarOut : public ::testing::TestWithParam<FarTerm> {};

// Positions far beyond the 32-bit counter still end, with the term the loop would reach.
TEST_P(GeometricTermFarOut, Ends) {
    const FarTerm& c = GetParam();
    EXPECT_EQ(Outcome([&] { return GeometricTerm(c.first, c.position, c.ratio); }), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, GeometricTermFarOut,
    ::testing::Values(FarTerm{"ratio_minus_one_far_out", 5, 3e38f, -1, "-5"},
                      FarTerm{"ratio_minus_one_odd_count", 5, 4.0f, -1, "-5"},
                      FarTerm{"ratio_minus_one_at_two_to_31", 5, 2147483648.0f, -1, "-5"},
                      FarTerm{"ratio_one", -7, 3e38f, 1, "-7"},
                      FarTerm{"decay_to_zero", 2147483520.0f, 1e9f, 0.99999994f, "0"},
                      FarTerm{"first_term_two_to_31", 2147483648.0f, 1, 2, "EOverflow"},
                      FarTerm{"growth_overflows", 1073741824.0f, 3e38f, 1.0000001f, "EOverflow"},
                      FarTerm{"most_negative_flipped", -2147483648.0f, 3, -1, "EOverflow"},
                      FarTerm{"most_negative_kept", -2147483648.0f, 3e38f, 1, "-2147483648"},
                      FarTerm{"zero_ratio", 9, 3e38f, 0, "0"},
                      FarTerm{"doubling_to_the_edge", 1, 31, 2, "1073741824"},
                      FarTerm{"doubling_past_the_edge", 1, 32, 2, "EOverflow"},
                      FarTerm{"first_term_beyond_range", 4e9f, 1, 2, "EOverflow"},
                      FarTerm{"huge_ratio", 1, 2, 5e9f, "EOverflow"}),
    [](const auto& info) { return std::string(info.param.name); });

struct VariantText {
    const char* text;
    const char* value; // RealToText of the double, or the failure class
};

class VariantConversion : public ::testing::TestWithParam<VariantText> {};

// The sequence step reads its terms with its own parser: these are the forms it takes.
TEST_P(VariantConversion, AcceptsPlainNumbersOnly) {
    std::string outcome;
    try {
        outcome = RealToText(VariantTextToDouble(GetParam().text));
    } catch (const EVariantError& failure) {
        outcome = failure.className();
    }
    EXPECT_EQ(outcome, GetParam().value) << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, VariantConversion,
    ::testing::Values(VariantText{"12", "12"}, VariantText{"-0.5", "-0.5"}, VariantText{"+3", "3"},
                      VariantText{".5", "0.5"}, VariantText{"5.", "5"}, VariantText{"  7  ", "7"},
                      VariantText{"1e3", "1000"}, VariantText{"2.5E-3", "0.0025"},
                      VariantText{"1e-400", "0"}, VariantText{"0.1", "0.1"},
                      VariantText{"", "EVariantError"}, VariantText{" ", "EVariantError"},
                      VariantText{".", "EVariantError"}, VariantText{"-", "EVariantError"},
                      VariantText{"abc", "EVariantError"}, VariantText{"1,5", "EVariantError"},
                      VariantText{"1e", "EVariantError"}, VariantText{"0x10", "EVariantError"},
                      VariantText{"1 2", "EVariantError"}, VariantText{"\t1", "EVariantError"},
                      VariantText{"1e400", "EVariantError"}, VariantText{"inf", "EVariantError"},
                      VariantText{"nan", "EVariantError"}));

TEST(VariantConversion, FollowsTheDecimalSeparator) {
    SetDecimalSeparator(',');
    EXPECT_EQ(VariantTextToDouble("1,5"), 1.5);
    EXPECT_THROW((void)VariantTextToDouble("1.5"), EVariantError);
    SetDecimalSeparator('.');
}

TEST(VariantConversion, RejectsStepsBeyondTheSingleRange) {
    EXPECT_EQ(VariantDoubleToSingle(0.1), 0.1f);
    EXPECT_EQ(VariantDoubleToSingle(3.4028235e38), 3.4028234663852886e38f);
    EXPECT_THROW((void)VariantDoubleToSingle(1e39), EVariantError);
    EXPECT_THROW((void)VariantDoubleToSingle(-1e41), EVariantError);
}

} // namespace
} // namespace halvorix
