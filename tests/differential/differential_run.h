// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace halvorix::differential {

// The random inputs of one differential check: how many (HALVORIX_DIFFERENTIAL_COUNT when set,
// else the first argument, else one million) and the seed, taken from HALVORIX_SEED when set and
// drawn afresh otherwise. The seed is printed first, so that any run can be repeated exactly.
struct Run {
    std::size_t count;
    std::uint64_t seed;
    std::mt19937_64 random;
};

inline Run StartRun(int argc, char** argv, std::string_view check) {
    constexpr std::size_t kDefaultCount = 1000000;
    const char* const requestedCount = std::getenv("HALVORIX_DIFFERENTIAL_COUNT");
    const std::size_t count = requestedCount != nullptr ? std::stoul(requestedCount)
                              : argc > 1                ? std::stoul(argv[1])
                                                        : kDefaultCount;
    const char* const fixedSeed = std::getenv("HALVORIX_SEED");
    const std::uint64_t seed =
        fixedSeed != nullptr ? std::stoull(fixedSeed)
                             : std::random_device{}() * 4294967296ULL + std::random_device{}();
    std::cout << check << ": " << count << " random inputs, seed " << seed
              << " (repeat with HALVORIX_SEED=" << seed << ")" << std::endl;
    return {count, seed, std::mt19937_64(seed)};
}

// A whole number from lowest to highest, both included.
inline int Uniform(std::mt19937_64& random, int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(random);
}

// True with the given odds, one in `in`.
inline bool OneIn(std::mt19937_64& random, int in) {
    return Uniform(random, 1, in) == 1;
}

// Counts the outcomes a check compares with its reference and prints the first few that differ.
class Tally {
public:
    explicit Tally(std::string referenceName) : m_referenceName(std::move(referenceName)) {}

    void check(std::string_view operation, std::string_view operands, const std::string& outcome,
               const std::string& reference) {
        constexpr std::size_t kShownDifferences = 10;
        ++m_checked;
        if (outcome != reference && ++m_differing <= kShownDifferences) {
            std::printf("  %.*s %.*s: %s, %s %s\n", static_cast<int>(operation.size()),
                        operation.data(), static_cast<int>(operands.size()), operands.data(),
                        outcome.c_str(), m_referenceName.c_str(), reference.c_str());
        }
    }
    std::size_t checked() const { return m_checked; }
    std::size_t differing() const { return m_differing; }
    // The exit status of the check: 0 when every outcome is the reference's.
    int status() const { return m_differing == 0 ? 0 : 1; }

private:
    std::string m_referenceName;
    std::size_t m_checked = 0;
    std::size_t m_differing = 0;
};

} // namespace halvorix::differential
