#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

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

} // namespace halvorix::differential
