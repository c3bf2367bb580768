// SPDX-License-Identifier: GPL-3.0-or-later
// TextToReal against MPFR's correctly rounded reading. For a text of at most 19 significant
// digits whose exponent less its count of fraction digits lies in -27 … 27, TextToReal promises
// the extended real nearest to the text: the two must agree to the last bit, sign of zero
// included. The texts vary in every part of their form: blanks, sign, leading zeros, the place
// and kind of the decimal separator, the exponent's letter, sign and leading zeros.

#include "differential_run.h"

#include "core/number_text.h"
#include "tests/support/outcome.h"
#include "tests/support/reference.h"

#include <cstdio>
#include <string>

namespace halvorix::differential {

namespace {

struct Sample {
    std::string text;      // as a box holds it, with the separator
    std::string reference; // the same number for MPFR: no blanks, "." as separator
    char separator;
};

std::string Digits(std::mt19937_64& random, int count, bool leadingNonZero) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + Uniform(random, i == 0 && leadingNonZero ? 1 : 0, 9));
    }
    return digits;
}

std::string Exponent(std::mt19937_64& random, int exponent) {
    if (exponent == 0 && OneIn(random, 2)) {
        return "";
    }
    const char* const signs[] = {"", "+"};
    std::string text = OneIn(random, 2) ? "e" : "E";
    text += exponent < 0 ? "-" : signs[Uniform(random, 0, 1)];
    return text + std::string(Uniform(random, 0, 2), '0') + std::to_string(std::abs(exponent));
}

Sample RandomSample(std::mt19937_64& random) {
    const char separator = OneIn(random, 4) ? ',' : '.';
    const char* const signs[] = {"", "+", "-"};
    const std::string sign = signs[Uniform(random, 0, 2)];
    const bool zero = OneIn(random, 100);
    const std::string significant = Digits(random, Uniform(random, 1, 19), !zero);
    const std::string mantissa = std::string(Uniform(random, 0, 2), '0') + significant;
    const bool hasSeparator = !OneIn(random, 4);
    const int fractionDigits =
        hasSeparator ? Uniform(random, 0, static_cast<int>(mantissa.size())) : 0;
    const std::size_t whole = mantissa.size() - static_cast<std::size_t>(fractionDigits);
    const auto withSeparator = [&](char mark) {
        return hasSeparator ? mantissa.substr(0, whole) + mark + mantissa.substr(whole) : mantissa;
    };
    const std::string exponent = Exponent(random, Uniform(random, -27, 27) + fractionDigits);
    const std::string blanks(Uniform(random, 0, 2), ' ');
    return {blanks + sign + withSeparator(separator) + exponent + blanks,
            sign + withSeparator('.') + (exponent.empty() ? "" : exponent), separator};
}

// Returns the exit status: 0 when the check holds.
int CompareWithMpfr(Run& run) {
    Tally tally("MPFR");
    for (std::size_t i = 0; i < run.count; ++i) {
        const Sample sample = RandomSample(run.random);
        tally.check("TextToReal", "'" + sample.text + "'", support::Outcome([&] {
                        return support::BitsText(TextToReal(sample.text, sample.separator));
                    }),
                    support::BitsText(support::NearestExtended(sample.reference)));
    }
    std::printf("TextToReal against MPFR: %zu texts, %zu differ\n", run.count, tally.differing());
    return tally.status();
}

} // namespace

} // namespace halvorix::differential

int main(int argc, char** argv) {
    halvorix::differential::Run run =
        halvorix::differential::StartRun(argc, argv, "TextToReal against MPFR");
    return halvorix::differential::CompareWithMpfr(run);
}
