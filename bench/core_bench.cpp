// SPDX-License-Identifier: GPL-3.0-or-later
// How long each calculator takes on its hardest inputs: every answer should come well under a
// millisecond, so that no click can freeze the window. The calculators run through the registry,
// as every front end runs them.

#include "core/calculators.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "core/sequence.h"
#include "core/working.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace halvorix;

constexpr AngleUnit kRadians = AngleUnit::Radians;
constexpr AngleUnit kDegrees = AngleUnit::Degrees;

// One calculation of the calculator with the name on the texts, angles in the unit; a failure is
// an answer too (the growing geometric term overflows).
template <typename... Texts>
void BM_Calculation(benchmark::State& state, const char* name, AngleUnit unit,
                    const Texts&... typed) {
    const Calculator& calculator = *FindCalculator(name);
    const std::vector<std::string> texts = {typed...};
    const CalculationSettings settings{unit, '.'};
    for (auto _ : state) {
        MathErrorReports reports;
        try {
            benchmark::DoNotOptimize(Calculate(calculator, texts, settings, reports));
        } catch (const Exception&) {
            // the calculation's answer is its failure
        }
    }
}

// The same with the working recorded and rendered into lines, as the Working window asks for it;
// a failure is handed to the working as the window hands it.
template <typename... Texts>
void BM_WithWorking(benchmark::State& state, const char* name, AngleUnit unit,
                    const Texts&... typed) {
    const Calculator& calculator = *FindCalculator(name);
    const std::vector<std::string> texts = {typed...};
    const CalculationSettings settings{unit, '.'};
    for (auto _ : state) {
        MathErrorReports reports;
        Working working;
        try {
            benchmark::DoNotOptimize(Calculate(calculator, texts, settings, reports, &working));
        } catch (const Exception& failure) {
            working.failure = failure.message();
        }
        benchmark::DoNotOptimize(WorkingLines(working));
    }
}

BENCHMARK_CAPTURE(BM_Calculation, greatest_common_factor_of_largest_integers,
                  "GreatestCommonFactor", kRadians, "2147483647", "2147483646");

// The geometric term far out: a slow decay, a slow growth to overflow, an endless sign flip.
// "2147483647" is read as the single real 2^31, which overflows at once; 2147483520 is the
// largest first term that fits, and it decays over some 10^8 steps.
BENCHMARK_CAPTURE(BM_Calculation, geometric_first_term_2147483647, "NthTerm", kRadians,
                  "2147483647", "1e9", "0.99999994", "Geometric Sequence");
BENCHMARK_CAPTURE(BM_Calculation, geometric_decay_over_1e9_steps, "NthTerm", kRadians, "2147483520",
                  "1e9", "0.99999994", "Geometric Sequence");
BENCHMARK_CAPTURE(BM_Calculation, geometric_growth_to_overflow, "NthTerm", kRadians, "1073741824",
                  "3e38", "1.0000001", "Geometric Sequence");
BENCHMARK_CAPTURE(BM_Calculation, geometric_alternating_sign, "NthTerm", kRadians, "7", "3e38",
                  "-1", "Geometric Sequence");

// Ratios a little below 1 make the most runs of equal steps; sweep them for the worst one. The
// term's own loop, on single reals no text need spell.
void BM_GeometricTermSlowDecay(benchmark::State& state) {
    const float ratio = 1.0f - static_cast<float>(state.range(0)) * 1e-6f;
    const float first = 2147483520.0f;
    const CalculationSettings settings;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GeometricTerm(first, 3e38f, ratio, settings));
        benchmark::DoNotOptimize(GeometricTerm(first, 3e38f, -ratio, settings));
    }
}
BENCHMARK(BM_GeometricTermSlowDecay)->RangeMultiplier(2)->Range(1, 1 << 14);

// The triangle calculators and the ambiguous case in each angle unit: an ordinary angle, and in
// degrees one near the largest single real, whose reduction by whole turns is the longest.
BENCHMARK_CAPTURE(BM_Calculation, angle_radians, "AngleFromSides", kRadians, "3", "4", "5");
BENCHMARK_CAPTURE(BM_Calculation, angle_degrees, "AngleFromSides", kDegrees, "3", "4", "5");
BENCHMARK_CAPTURE(BM_Calculation, side_radians, "SideFromSidesAndAngle", kRadians, "2", "5", "7");
BENCHMARK_CAPTURE(BM_Calculation, side_degrees, "SideFromSidesAndAngle", kDegrees, "120", "3", "5");
BENCHMARK_CAPTURE(BM_Calculation, side_degrees_huge, "SideFromSidesAndAngle", kDegrees, "3.4e38",
                  "3", "4");
BENCHMARK_CAPTURE(BM_Calculation, area_radians, "AreaFromSidesAndAngle", kRadians, "0.5", "4", "5");
BENCHMARK_CAPTURE(BM_Calculation, area_degrees, "AreaFromSidesAndAngle", kDegrees, "30", "4", "5");
BENCHMARK_CAPTURE(BM_Calculation, area_degrees_huge, "AreaFromSidesAndAngle", kDegrees, "3.4e38",
                  "4", "5");
BENCHMARK_CAPTURE(BM_Calculation, ambiguous_radians, "AmbiguousCaseSides", kRadians, "0.5", "10",
                  "6");
BENCHMARK_CAPTURE(BM_Calculation, ambiguous_degrees, "AmbiguousCaseSides", kDegrees, "30", "10",
                  "6");
BENCHMARK_CAPTURE(BM_Calculation, ambiguous_degrees_huge, "AmbiguousCaseSides", kDegrees, "3.4e38",
                  "3", "5");

BENCHMARK_CAPTURE(BM_Calculation, quadratic, "SolveQuadratic", kRadians, "3", "0.1", "-0.2");
BENCHMARK_CAPTURE(BM_Calculation, distance, "PointDistance", kRadians, "1.5", "2.5", "-3.5", "4.5");
BENCHMARK_CAPTURE(BM_Calculation, sequence_step, "SequenceStep", kRadians, "Geometric Sequence",
                  "3", "1");
BENCHMARK_CAPTURE(BM_Calculation, heart_range, "TargetHeartRange", kRadians, "80.5", "50");

BENCHMARK_CAPTURE(BM_WithWorking, quadratic, "SolveQuadratic", kRadians, "3", "0.1", "-0.2");
BENCHMARK_CAPTURE(BM_WithWorking, distance, "PointDistance", kRadians, "1.5", "2.5", "-3.5", "4.5");
// Consecutive Fibonacci numbers make Euclid's longest run of divisions in 32 bits: 44 lines.
BENCHMARK_CAPTURE(BM_WithWorking, greatest_common_factor_fibonacci, "GreatestCommonFactor",
                  kRadians, "1836311903", "1134903170");
BENCHMARK_CAPTURE(BM_WithWorking, arithmetic_term, "NthTerm", kRadians, "0.1", "3", "0.1",
                  "Arithmetic Sequence");
BENCHMARK_CAPTURE(BM_WithWorking, geometric_growth_to_overflow, "NthTerm", kRadians, "1073741824",
                  "3e38", "1.0000001", "Geometric Sequence");
BENCHMARK_CAPTURE(BM_WithWorking, geometric_decay_over_1e9_steps, "NthTerm", kRadians, "2147483520",
                  "1e9", "0.99999994", "Geometric Sequence");
BENCHMARK_CAPTURE(BM_WithWorking, sequence_step, "SequenceStep", kRadians, "Geometric Sequence",
                  "3", "1");
BENCHMARK_CAPTURE(BM_WithWorking, heart_range, "TargetHeartRange", kRadians, "80.5", "50");

// The calculators that read angles, with their working, in each unit: the rows above, the angle
// with no triangle (acos reports its DOMAIN error, which no box shows here) and the tangent.
BENCHMARK_CAPTURE(BM_WithWorking, angle_radians, "AngleFromSides", kRadians, "3", "4", "5");
BENCHMARK_CAPTURE(BM_WithWorking, angle_degrees, "AngleFromSides", kDegrees, "3", "4", "5");
BENCHMARK_CAPTURE(BM_WithWorking, angle_degrees_no_triangle, "AngleFromSides", kDegrees, "1", "1",
                  "3");
BENCHMARK_CAPTURE(BM_WithWorking, side_radians, "SideFromSidesAndAngle", kRadians, "2", "5", "7");
BENCHMARK_CAPTURE(BM_WithWorking, side_degrees, "SideFromSidesAndAngle", kDegrees, "120", "3", "5");
BENCHMARK_CAPTURE(BM_WithWorking, side_degrees_huge, "SideFromSidesAndAngle", kDegrees, "3.4e38",
                  "3", "4");
BENCHMARK_CAPTURE(BM_WithWorking, area_radians, "AreaFromSidesAndAngle", kRadians, "0.5", "4", "5");
BENCHMARK_CAPTURE(BM_WithWorking, area_degrees, "AreaFromSidesAndAngle", kDegrees, "30", "4", "5");
BENCHMARK_CAPTURE(BM_WithWorking, area_degrees_huge, "AreaFromSidesAndAngle", kDegrees, "3.4e38",
                  "4", "5");
BENCHMARK_CAPTURE(BM_WithWorking, ambiguous_radians, "AmbiguousCaseSides", kRadians, "0.5", "10",
                  "6");
BENCHMARK_CAPTURE(BM_WithWorking, ambiguous_degrees, "AmbiguousCaseSides", kDegrees, "30", "10",
                  "6");
BENCHMARK_CAPTURE(BM_WithWorking, ambiguous_degrees_tangent, "AmbiguousCaseSides", kDegrees, "30",
                  "10", "5");
BENCHMARK_CAPTURE(BM_WithWorking, ambiguous_degrees_huge, "AmbiguousCaseSides", kDegrees, "3.4e38",
                  "3", "5");

// The longest texts a box is likely to hold: many digits, a four-digit exponent.
void BM_LongNumberText(benchmark::State& state) {
    const std::string text = "1234567890123456789012345678901234567890.123456789e-4900";
    for (auto _ : state) {
        benchmark::DoNotOptimize(RealToText(RoundToDouble(TextToReal(text, '.')), '.'));
    }
}
BENCHMARK(BM_LongNumberText);

} // namespace

BENCHMARK_MAIN();
