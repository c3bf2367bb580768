// SPDX-License-Identifier: GPL-3.0-or-later
// RealToText against the exact decimal expansion of the same double real, which glibc's printf
// gives to any number of digits. The reference rounds the exact value to 18 significant digits
// (to nearest, ties to even), then to 15 digits half up on the 16th, and lays the digits out as
// RealToText does. RealToText finds its 18 digits by scaling in extended precision, so the two
// may differ only where digits 16 to 18 of the exact value lie within a few units of 500: those
// near ties are counted and a few are shown; any other difference fails the check.
//
// NearestText, the working's text, against the same expansion, which it must match everywhere:
// the exact value rounded once to 15 digits, halfway up in size, and within 2E-4 units of the
// 15th digit of halfway (digits 16 to 20 from 49980 to 50020) but not on it, to 16 digits.
//
// The doubles: a third any finite double, a third single reals widened (as most results are),
// a third in the plain-notation range 2^-17 … 2^53.

#include "differential_run.h"

#include "core/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace halvorix::differential {

namespace {

constexpr double kNearTieUnits = 3.0;
constexpr std::size_t kShownExamples = 5;
// Digits 16 to 20 of a value nearly halfway, at most this far from 50000.
constexpr int kNearlyHalfway = 20;
// Digits printed to see that a value has no more than 16: far beyond the 17 a double needs to be
// told from its neighbours, so that a longer expansion shows its digits there.
constexpr int kExactDigits = 40;

double FromBits(std::uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float SingleFromBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double RandomDouble(std::mt19937_64& random) {
    for (;;) {
        double value = 0.0;
        switch (Uniform(random, 0, 2)) {
        case 0:
            value = FromBits(random());
            break;
        case 1:
            value = SingleFromBits(static_cast<std::uint32_t>(random()));
            break;
        default:
            value = std::ldexp(1.0 + std::ldexp(static_cast<double>(random() >> 12), -52),
                               Uniform(random, -17, 52));
            value = OneIn(random, 2) ? -value : value;
            break;
        }
        if (std::isfinite(value) && value != 0.0) {
            return value;
        }
    }
}

// The significant digits and the decimal exponent of printf's "%.Ne" for the magnitude:
// value ≈ 0.digits × 10^exponent.
struct PrintedDigits {
    std::string digits;
    int exponent;
};

PrintedDigits Printed(double magnitude, int significantDigits) {
    std::vector<char> text(static_cast<std::size_t>(significantDigits) + 16);
    std::snprintf(text.data(), text.size(), "%.*e", significantDigits - 1, magnitude);
    const std::string printed(text.data());
    const auto letter = printed.find('e');
    return {printed.substr(0, 1) + printed.substr(2, letter - 2),
            std::stoi(printed.substr(letter + 1)) + 1};
}

// RealToText's layout of 1 to 15 digits D with exponent E (value 0.D × 10^E).
std::string LaidOut(const std::string& digits, int exponent, char separator) {
    if (exponent > 15 || exponent < -3) {
        const std::string rest = digits.size() > 1 ? separator + digits.substr(1) : "";
        return digits.substr(0, 1) + rest + "E" + std::to_string(exponent - 1);
    }
    // Texts here are appended piece by piece: g++ 12 at -O3 takes "0" + std::string(...) for
    // overlapping copies and warns, wrongly, with -Wrestrict.
    if (exponent <= 0) {
        std::string text{'0', separator};
        text.append(static_cast<std::size_t>(-exponent), '0');
        return text + digits;
    }
    const auto wholeDigits = static_cast<std::size_t>(exponent);
    std::string whole = digits.substr(0, wholeDigits);
    whole.resize(wholeDigits, '0');
    const std::string fraction = digits.size() > wholeDigits ? digits.substr(wholeDigits) : "";
    return fraction.empty() ? whole : whole + separator + fraction;
}

// The text from the exactly rounded 18 digits, rounded half up to 15.
std::string ReferenceText(double value, char separator) {
    const PrintedDigits eighteen = Printed(std::fabs(value), 18);
    std::string digits = eighteen.digits.substr(0, 15);
    int exponent = eighteen.exponent;
    if (eighteen.digits[15] >= '5') {
        const auto rounded = std::to_string(std::stoull(digits) + 1);
        exponent += rounded.size() > 15 ? 1 : 0;
        digits = rounded.substr(0, 15);
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text = value < 0 ? "-" : "";
    text += LaidOut(digits, exponent, separator);
    return text;
}

// The working's text from the exact expansion, and whether the value is halfway or nearly so.
struct NearestReference {
    std::string text;
    bool halfway;
    bool nearlyHalfway;
};

NearestReference NearestReferenceText(double value, char separator) {
    const double magnitude = std::fabs(value);
    const std::string exact = Printed(magnitude, kExactDigits).digits;
    const std::string beyondFifteen = exact.substr(15);
    const bool halfway = beyondFifteen.starts_with('5') &&
                         beyondFifteen.find_first_not_of('0', 1) == std::string::npos;
    const int sixteenToTwenty = std::stoi(Printed(magnitude, 20).digits.substr(15));
    const bool nearlyHalfway = !halfway && std::abs(sixteenToTwenty - 50000) <= kNearlyHalfway;
    PrintedDigits rounded = Printed(magnitude, nearlyHalfway ? 16 : 15);
    if (halfway) { // printf rounds ties to even: up from the digits before the 5
        const auto up = std::to_string(std::stoull(exact.substr(0, 15)) + 1);
        rounded = {up.substr(0, 15), Printed(magnitude, 16).exponent + (up.size() > 15 ? 1 : 0)};
    }
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    std::string text = value < 0 ? "-" : "";
    text += LaidOut(rounded.digits, rounded.exponent, separator);
    return {text, halfway, nearlyHalfway};
}

// Digits 16 to 18 of the exact value and the next seven as a fraction: 499.9999999 is a near tie.
bool IsNearTie(double value) {
    const std::string digits = Printed(std::fabs(value), 25).digits;
    const double sixteenToEighteen = std::stod(digits.substr(15, 3) + "." + digits.substr(18));
    return std::fabs(sixteenToEighteen - 500.0) < kNearTieUnits;
}

void ShowExample(double value, const std::string& shown, const std::string& reference) {
    std::printf("  %a = %.25e: RealToText %s, exact rounding %s\n", value, value, shown.c_str(),
                reference.c_str());
}

// The counts of NearestText's comparison.
struct NearestTally {
    std::size_t halfway = 0;
    std::size_t nearlyHalfway = 0;
    std::size_t otherThanRealToText = 0;
    std::size_t differing = 0;
};

void CompareNearest(double value, char separator, const std::string& shown, NearestTally& tally) {
    const NearestReference reference = NearestReferenceText(value, separator);
    const std::string nearest = NearestText(value, separator);
    tally.halfway += reference.halfway ? 1 : 0;
    tally.nearlyHalfway += reference.nearlyHalfway ? 1 : 0;
    tally.otherThanRealToText += nearest != shown ? 1 : 0;
    if (nearest != reference.text && ++tally.differing <= kShownExamples) {
        std::printf("NearestText differs:\n  %a = %.25e: NearestText %s, exact rounding %s\n",
                    value, value, nearest.c_str(), reference.text.c_str());
    }
}

// Returns the exit status: 0 when the check holds.
int CompareWithExactExpansion(Run& run) {
    std::size_t nearTies = 0;
    std::size_t nearTiesDiffering = 0;
    std::size_t otherDiffering = 0;
    NearestTally nearest;
    for (std::size_t i = 0; i < run.count; ++i) {
        const double value = RandomDouble(run.random);
        const char separator = OneIn(run.random, 4) ? ',' : '.';
        const std::string shown = RealToText(value, separator);
        CompareNearest(value, separator, shown, nearest);
        const std::string reference = ReferenceText(value, separator);
        const bool nearTie = IsNearTie(value);
        nearTies += nearTie ? 1 : 0;
        if (shown == reference) {
            continue;
        }
        if (!nearTie) {
            if (++otherDiffering <= kShownExamples) {
                std::printf("differs away from a near tie:\n");
                ShowExample(value, shown, reference);
            }
        } else if (++nearTiesDiffering <= kShownExamples) {
            std::printf("differs at a near tie:\n");
            ShowExample(value, shown, reference);
        }
    }
    std::printf("RealToText against the exact expansion: %zu doubles, %zu near ties (digits 16 to "
                "18 within %g units of 500), %zu of them differ; %zu differ elsewhere\n",
                run.count, nearTies, kNearTieUnits, nearTiesDiffering, otherDiffering);
    std::printf("NearestText against the exact expansion: %zu halfway, %zu nearly halfway (16 "
                "digits), %zu written otherwise than by RealToText; %zu differ\n",
                nearest.halfway, nearest.nearlyHalfway, nearest.otherThanRealToText,
                nearest.differing);
    return otherDiffering == 0 && nearest.differing == 0 ? 0 : 1;
}

} // namespace

} // namespace halvorix::differential

int main(int argc, char** argv) {
    halvorix::differential::Run run = halvorix::differential::StartRun(
        argc, argv, "RealToText against the exact decimal expansion");
    return halvorix::differential::CompareWithExactExpansion(run);
}
