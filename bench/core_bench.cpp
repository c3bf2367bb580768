// SPDX-License-Identifier: GPL-3.0-or-later
// How long each calculator takes on its hardest inputs: every answer should come well under a
// millisecond, so that no click can freeze the window.

#include "core/ambiguous_case.h"
#include "core/distance_factor.h"
#include "core/errors.h"
#include "core/heart_range.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "core/quadratic.h"
#include "core/sequence.h"
#include "core/triangle.h"
#include "core/working.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace halvorix;

void BM_GreatestCommonFactorOfLargestIntegers(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(GreatestCommonFactor("2147483647", "2147483646"));
    }
}
BENCHMARK(BM_GreatestCommonFactorOfLargestIntegers);

// The geometric term far out: a slow decay, a slow growth to overflow, an endless sign flip.
void BM_GeometricTerm(benchmark::State& state, const char* first, const char* position,
                      const char* ratio) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(NthTerm(first, position, ratio, kGeometricSequence));
        } catch (const std::exception&) {
            // an overflow is the answer for the growing term
        }
    }
}
// "2147483647" is read as the single real 2^31, which overflows at once; 2147483520 is the
// largest first term that fits, and it decays over some 10^8 steps.
BENCHMARK_CAPTURE(BM_GeometricTerm, first_term_2147483647, "2147483647", "1e9", "0.99999994");
BENCHMARK_CAPTURE(BM_GeometricTerm, decay_over_1e9_steps, "2147483520", "1e9", "0.99999994");
BENCHMARK_CAPTURE(BM_GeometricTerm, growth_to_overflow, "1073741824", "3e38", "1.0000001");
BENCHMARK_CAPTURE(BM_GeometricTerm, alternating_sign, "7", "3e38", "-1");

// Ratios a little below 1 make the most runs of equal steps; sweep them for the worst one.
void BM_GeometricTermSlowDecay(benchmark::State& state) {
    const float ratio = 1.0f - static_cast<float>(state.range(0)) * 1e-6f;
    const float first = 2147483520.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GeometricTerm(first, 3e38f, ratio));
        benchmark::DoNotOptimize(GeometricTerm(first, 3e38f, -ratio));
    }
}
BENCHMARK(BM_GeometricTermSlowDecay)->RangeMultiplier(2)->Range(1, 1 << 14);

// The triangle calculators and the ambiguous case in each angle unit: an ordinary angle, and in
// degrees one near the largest single real, whose reduction by whole turns is the longest.
template <typename Calculator>
void BM_Angles(benchmark::State& state, Calculator calculator, AngleUnit unit, const char* first,
               const char* second, const char* third) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculator(first, second, third, unit, nullptr));
    }
}
constexpr AngleUnit kRadians = AngleUnit::Radians;
constexpr AngleUnit kDegrees = AngleUnit::Degrees;
BENCHMARK_CAPTURE(BM_Angles, angle_radians, AngleFromSides, kRadians, "3", "4", "5");
BENCHMARK_CAPTURE(BM_Angles, angle_degrees, AngleFromSides, kDegrees, "3", "4", "5");
BENCHMARK_CAPTURE(BM_Angles, side_radians, SideFromSidesAndAngle, kRadians, "2", "5", "7");
BENCHMARK_CAPTURE(BM_Angles, side_degrees, SideFromSidesAndAngle, kDegrees, "120", "3", "5");
BENCHMARK_CAPTURE(BM_Angles, side_degrees_huge, SideFromSidesAndAngle, kDegrees, "3.4e38", "3",
                  "4");
BENCHMARK_CAPTURE(BM_Angles, area_radians, AreaFromSidesAndAngle, kRadians, "0.5", "4", "5");
BENCHMARK_CAPTURE(BM_Angles, area_degrees, AreaFromSidesAndAngle, kDegrees, "30", "4", "5");
BENCHMARK_CAPTURE(BM_Angles, area_degrees_huge, AreaFromSidesAndAngle, kDegrees, "3.4e38", "4",
                  "5");
BENCHMARK_CAPTURE(BM_Angles, ambiguous_radians, AmbiguousCaseSides, kRadians, "0.5", "10", "6");
BENCHMARK_CAPTURE(BM_Angles, ambiguous_degrees, AmbiguousCaseSides, kDegrees, "30", "10", "6");
BENCHMARK_CAPTURE(BM_Angles, ambiguous_degrees_huge, AmbiguousCaseSides, kDegrees, "3.4e38", "3",
                  "5");

void BM_Quadratic(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveQuadratic("3", "0.1", "-0.2"));
    }
}
BENCHMARK(BM_Quadratic);

void BM_Distance(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PointDistance("1.5", "2.5", "-3.5", "4.5"));
    }
}
BENCHMARK(BM_Distance);

void BM_SequenceStep(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SequenceStep(kGeometricSequence, "3", "1"));
    }
}
BENCHMARK(BM_SequenceStep);

void BM_HeartRange(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TargetHeartRange("80.5", "50"));
    }
}
BENCHMARK(BM_HeartRange);

// A calculation with its working recorded and rendered into lines, as the Working window asks for
// it; a failure is handed to the working as the window hands it.
template <typename Calculation>
void BM_WithWorking(benchmark::State& state, Calculation calculation) {
    for (auto _ : state) {
        Working working;
        try {
            benchmark::DoNotOptimize(calculation(&working));
        } catch (const Exception& failure) {
            working.failure = failure.message();
        }
        benchmark::DoNotOptimize(WorkingLines(working));
    }
}
BENCHMARK_CAPTURE(BM_WithWorking, quadratic,
                  [](Working* working) { return SolveQuadratic("3", "0.1", "-0.2", working); });
BENCHMARK_CAPTURE(BM_WithWorking, distance, [](Working* working) {
    return PointDistance("1.5", "2.5", "-3.5", "4.5", working);
});
// Consecutive Fibonacci numbers make Euclid's longest run of divisions in 32 bits: 44 lines.
BENCHMARK_CAPTURE(BM_WithWorking, greatest_common_factor_fibonacci, [](Working* working) {
    return GreatestCommonFactor("1836311903", "1134903170", working);
});
BENCHMARK_CAPTURE(BM_WithWorking, arithmetic_term, [](Working* working) {
    return NthTerm("0.1", "3", "0.1", kArithmeticSequence, working);
});
BENCHMARK_CAPTURE(BM_WithWorking, geometric_growth_to_overflow, [](Working* working) {
    return NthTerm("1073741824", "3e38", "1.0000001", kGeometricSequence, working);
});
BENCHMARK_CAPTURE(BM_WithWorking, geometric_decay_over_1e9_steps, [](Working* working) {
    return NthTerm("2147483520", "1e9", "0.99999994", kGeometricSequence, working);
});
BENCHMARK_CAPTURE(BM_WithWorking, sequence_step, [](Working* working) {
    return SequenceStep(kGeometricSequence, "3", "1", working);
});
BENCHMARK_CAPTURE(BM_WithWorking, heart_range,
                  [](Working* working) { return TargetHeartRange("80.5", "50", working); });

// The calculators that read angles, with their working, in each unit: the rows above, the angle
// with no triangle (acos reports its DOMAIN error to no one here) and the tangent.
template <typename Calculator>
void BM_AnglesWithWorking(benchmark::State& state, Calculator calculator, AngleUnit unit,
                          const char* first, const char* second, const char* third) {
    BM_WithWorking(
        state, [&](Working* working) { return calculator(first, second, third, unit, working); });
}
BENCHMARK_CAPTURE(BM_AnglesWithWorking, angle_radians, AngleFromSides, kRadians, "3", "4", "5");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, angle_degrees, AngleFromSides, kDegrees, "3", "4", "5");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, angle_degrees_no_triangle, AngleFromSides, kDegrees, "1",
                  "1", "3");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, side_radians, SideFromSidesAndAngle, kRadians, "2", "5",
                  "7");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, side_degrees, SideFromSidesAndAngle, kDegrees, "120", "3",
                  "5");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, side_degrees_huge, SideFromSidesAndAngle, kDegrees,
                  "3.4e38", "3", "4");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, area_radians, AreaFromSidesAndAngle, kRadians, "0.5", "4",
                  "5");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, area_degrees, AreaFromSidesAndAngle, kDegrees, "30", "4",
                  "5");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, area_degrees_huge, AreaFromSidesAndAngle, kDegrees,
                  "3.4e38", "4", "5");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, ambiguous_radians, AmbiguousCaseSides, kRadians, "0.5",
                  "10", "6");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, ambiguous_degrees, AmbiguousCaseSides, kDegrees, "30", "10",
                  "6");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, ambiguous_degrees_tangent, AmbiguousCaseSides, kDegrees,
                  "30", "10", "5");
BENCHMARK_CAPTURE(BM_AnglesWithWorking, ambiguous_degrees_huge, AmbiguousCaseSides, kDegrees,
                  "3.4e38", "3", "5");

// The longest texts a box is likely to hold: many digits, a four-digit exponent.
void BM_LongNumberText(benchmark::State& state) {
    const std::string text = "1234567890123456789012345678901234567890.123456789e-4900";
    for (auto _ : state) {
        benchmark::DoNotOptimize(RealToText(RoundToDouble(TextToReal(text))));
    }
}
BENCHMARK(BM_LongNumberText);

} // namespace

BENCHMARK_MAIN();
