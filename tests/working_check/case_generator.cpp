// SPDX-License-Identifier: GPL-3.0-or-later
// halvorix-working-cases: writes COUNT cases for every calculator of the registry, as lines of
// the probe's input, with numbers that are awkward for a working: negatives, decimals that no
// single real holds (0.1), the huge and the tiny, texts repeated so that differences cancel,
// positions that are no whole numbers, angles beyond a turn. The same arguments always give the
// same cases, so that a failure found once is found again. A few cases made to cancel come first.
//
// Usage: halvorix-working-cases radians|degrees COUNT, the unit choosing the angles written.

#include "core/calculators.h"
#include "core/sequence.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using halvorix::Reading;

constexpr std::string_view kReals[] = {
    "0.1",       "0.2",          "-0.3",       "0.7",        "1.1",      "2.9",       "49.9",
    "15.4",      "-3",           "7",          "0",          "1",        "-1",        "2.5",
    "0.5",       "1e-5",         "1e-30",      "1e20",       "3e38",     "-3e38",     "1e-45",
    "16777217",  "0.1234567891", "1.00000012", "2147483000", "1e10",     "1e-8",      "123456.789",
    "-0.000123", "1e39",         "70",         "220",        "8.660254", "4.9999957", "100",
    "1000",
};
constexpr std::string_view kRadians[] = {
    "0.733",
    "0.5",
    "1.5",
    "-0.5",
    "3.14159265358979",
    "1.5707963267949",
    "6.283",
    "42",
    "1e16",
    "1e-7",
    "0",
    "2",
    "-2",
    "100",
    "0.1",
    "9007199254740991",
};
constexpr std::string_view kDegrees[] = {
    "30",  "45",  "60",  "90",          "120", "150",  "179.9", "0",     "-30",
    "0.1", "180", "270", "30.00000001", "360", "1e-5", "36.87", "89.99", "720.5",
};
constexpr std::string_view kIntegers[] = {
    "0",           "1",          "-12",   "18",    "17", "5",   "2147483647",
    "-2147483648", "1000000007", "46368", "28657", "-7", "1.5",
};

// Cases made to cancel, beside the random ones: D near 0, −B + √D near 0, a difference of
// nearly equal coordinates, side C at the tangent's length B·sin A, a maximum that the age
// reaches, terms that grow by a thousandth; the angles in the unit of the run.
struct FixedCase {
    std::string_view radians;
    std::string_view degrees;
};

constexpr FixedCase kFixedCases[] = {
    {"SolveQuadratic\t1\t2\t1.0000001", "SolveQuadratic\t1\t2\t1.0000001"},
    {"SolveQuadratic\t0.1\t0.2\t0.1", "SolveQuadratic\t0.1\t0.2\t0.1"},
    {"SolveQuadratic\t1\t10000\t1", "SolveQuadratic\t1\t10000\t1"},
    {"SolveQuadratic\t1e-8\t1\t1e-8", "SolveQuadratic\t1e-8\t1\t1e-8"},
    {"PointDistance\t0\t1e8\t0\t1e-8", "PointDistance\t0\t1e8\t0\t1e-8"},
    {"PointDistance\t1.5\t0\t1.5000001\t0", "PointDistance\t1.5\t0\t1.5000001\t0"},
    {"TargetHeartRange\t220\t0", "TargetHeartRange\t60\t250"},
    {"NthTerm\t1000\t8\t1.001\tGeometric Sequence", "NthTerm\t1000\t8\t1.001\tGeometric Sequence"},
    {"AmbiguousCaseSides\t0.5\t10\t4.79425538604203", "AmbiguousCaseSides\t30\t10\t5"},
    {"AmbiguousCaseSides\t1.5\t10\t20", "AmbiguousCaseSides\t120\t10\t8.660254"},
    {"AmbiguousCaseSides\t0.5\t16\t7.67080861766725", "AmbiguousCaseSides\t30\t10\t4.9999957"},
    {"AngleFromSides\t1\t1\t2", "AngleFromSides\t1\t1\t1.9999999"},
    {"SideFromSidesAndAngle\t3.14159265358979\t3\t3", "SideFromSidesAndAngle\t180\t3\t3"},
};

class Cases {
public:
    Cases(bool degrees, std::uint32_t seed) : m_degrees(degrees), m_random(seed) {}

    // One case of the calculator: its name and a text for each input, TAB-separated.
    std::string Case(const halvorix::Calculator& calculator) {
        std::vector<std::string> numbers;
        std::string line(calculator.name);
        for (const halvorix::CalculatorInput& input : calculator.inputs) {
            const std::string text = Text(input.reading, numbers);
            if (input.reading != Reading::SequenceKind) {
                numbers.push_back(text);
            }
            line += '\t' + text;
        }
        return line;
    }

private:
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(m_random() % n); }

    template <std::size_t N> std::string OneOf(const std::string_view (&texts)[N]) {
        return std::string(texts[Below(N)]);
    }

    // A number of 1 to 9 significant digits at a random place, in either notation.
    std::string RandomNumber(int smallestExponent, int largestExponent) {
        std::string digits = std::to_string(1 + Below(9));
        for (std::uint32_t i = Below(9); i > 0; --i) {
            digits += std::to_string(Below(10));
        }
        const int exponent =
            smallestExponent + static_cast<int>(Below(largestExponent - smallestExponent + 1));
        const std::string sign = Below(4) == 0 ? "-" : "";
        if (Below(3) == 0) {
            return sign + digits.substr(0, 1) + "." + digits.substr(1) + "0e" +
                   std::to_string(exponent);
        }
        if (exponent >= 0) {
            const auto point = static_cast<std::size_t>(exponent) + 1;
            return sign + (point >= digits.size()
                               ? digits + std::string(point - digits.size(), '0')
                               : digits.substr(0, point) + "." + digits.substr(point));
        }
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }

    std::string Text(Reading reading, const std::vector<std::string>& before) {
        // An earlier text again, so that a difference of the two cancels.
        if (!before.empty() && reading != Reading::SequenceKind && Below(5) == 0) {
            return before[Below(static_cast<std::uint32_t>(before.size()))];
        }
        const bool fromTable = Below(2) == 0;
        switch (reading) {
        case Reading::Real:
        case Reading::VariantReal:
            return fromTable ? OneOf(kReals) : RandomNumber(-12, 12);
        case Reading::Angle:
            if (fromTable) {
                return m_degrees ? OneOf(kDegrees) : OneOf(kRadians);
            }
            return m_degrees ? RandomNumber(-3, 2) : RandomNumber(-4, 1);
        case Reading::Integer:
            return fromTable ? OneOf(kIntegers)
                             : std::to_string(static_cast<long>(Below(2000000)) - 1000000);
        case Reading::SequenceKind:
            return std::string(Below(2) == 0 ? halvorix::kArithmeticSequence
                                             : halvorix::kGeometricSequence);
        }
        return {};
    }

    bool m_degrees;
    std::mt19937 m_random; // its sequence is the same in every standard library
};

} // namespace

int main(int argc, char** argv) {
    const std::string_view unit = argc == 3 ? argv[1] : "";
    const long count = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 0;
    if ((unit != "radians" && unit != "degrees") || count <= 0) {
        std::cerr << "usage: halvorix-working-cases radians|degrees COUNT\n";
        return 2;
    }
    for (const FixedCase& fixed : kFixedCases) {
        std::cout << (unit == "degrees" ? fixed.degrees : fixed.radians) << '\n';
    }
    Cases cases(unit == "degrees", unit == "degrees" ? 2 : 1);
    for (const halvorix::Calculator& calculator : halvorix::Calculators()) {
        for (long i = 0; i < count; ++i) {
            std::cout << cases.Case(calculator) << '\n';
        }
    }
    return 0;
}
