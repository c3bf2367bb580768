// SPDX-License-Identifier: GPL-3.0-or-later
// halvorix-check-working: checks that every line of the working holds when it is evaluated from
// its own numbers as written (see working_check.h for the rule).
//
// Reads golden case files (the lines ">\tworking\t<line>", with "# separator: C" lines setting
// the decimal separator of the cases after them) or the output of `halvorix-probe --working`
// (the lines "working\t<line>"), from the files named or, with none or "-", from standard input;
// other lines are passed over. --separator C sets the decimal separator at the start of each
// input. Prints each line that does not hold, with where it stands and why, then what the run
// covered: the links evaluated, the relations checked, the lines that failed, and the links
// skipped counted by their first unreadable token. Exits 1 when a line failed, 2 on wrong use.

#include "working_check.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using halvorix::working_check::Coverage;

constexpr std::string_view kGoldenMark = ">\tworking\t";
constexpr std::string_view kProbeMark = "working\t";
constexpr std::string_view kSeparatorDirective = "# separator: ";

// The working line a line of the input holds, or an empty view.
std::string_view WorkingLine(std::string_view line) {
    for (const std::string_view mark : {kGoldenMark, kProbeMark}) {
        if (line.starts_with(mark)) {
            return line.substr(mark.size());
        }
    }
    return {};
}

void CheckStream(std::istream& input, const std::string& name, char separator, Coverage& coverage) {
    std::string line;
    for (int lineNumber = 1; std::getline(input, line); ++lineNumber) {
        if (line.starts_with(kSeparatorDirective) &&
            line.size() == kSeparatorDirective.size() + 1) {
            separator = line.back();
            continue;
        }
        const std::string_view working = WorkingLine(line);
        if (working.empty()) {
            continue;
        }
        const auto verdict = halvorix::working_check::CheckLine(working, separator, &coverage);
        if (!verdict.holds) {
            std::cout << name << ':' << lineNumber << ": " << working << "\n  " << verdict.why
                      << '\n';
        }
    }
}

void PrintCoverage(const Coverage& coverage) {
    std::cout << coverage.lines << " lines: " << coverage.linksEvaluated << " links evaluated, "
              << coverage.relationsChecked << " relations checked, " << coverage.linesFailed
              << " lines failed\n";
    std::vector<std::pair<std::string, std::size_t>> skipped(coverage.skippedBy.begin(),
                                                             coverage.skippedBy.end());
    std::ranges::stable_sort(skipped,
                             [](const auto& a, const auto& b) { return a.second > b.second; });
    std::cout << coverage.linksSkipped << " links skipped, by their first unreadable token:";
    for (const auto& [token, count] : skipped) {
        std::cout << "  \"" << token << "\" " << count;
    }
    std::cout << '\n';
}

} // namespace

int main(int argc, char** argv) {
    char separator = '.';
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--separator") == 0 && i + 1 < argc &&
            std::strlen(argv[i + 1]) == 1) {
            separator = argv[++i][0];
        } else if (argv[i][0] != '-' || std::strcmp(argv[i], "-") == 0) {
            files.emplace_back(argv[i]);
        } else {
            std::cerr << "usage: halvorix-check-working [--separator C] [FILE|-]...\n";
            return 2;
        }
    }
    if (files.empty()) {
        files.emplace_back("-");
    }
    Coverage coverage;
    for (const std::string& file : files) {
        if (file == "-") {
            CheckStream(std::cin, "<stdin>", separator, coverage);
            continue;
        }
        std::ifstream input(file);
        if (!input) {
            std::cerr << "halvorix-check-working: cannot read " << file << '\n';
            return 2;
        }
        CheckStream(input, file, separator, coverage);
    }
    PrintCoverage(coverage);
    return coverage.linesFailed == 0 ? 0 : 1;
}
