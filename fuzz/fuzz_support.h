// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target shares: how an input is laid out, how a core call's outcome is caught,
// and how a broken property stops the run.
namespace halvorix::fuzz {

// Prints the broken property and aborts: libFuzzer keeps the input as a crash, and a replay of
// the saved inputs fails.
[[noreturn]] void Fail(const std::string& what);

inline void Expect(bool holds, const std::string& what) {
    if (!holds) {
        Fail(what);
    }
}

// A text as a failure report shows it: printable ASCII as it stands, other bytes as \xNN.
std::string Quoted(std::string_view text);

// The decimal separator an input asks for: its first byte is a comma for ",", anything else
// stands for "."; the rest of the input is the text.
struct SeparatedText {
    char separator;
    std::string_view text;
};
SeparatedText SplitSeparator(const std::uint8_t* data, std::size_t size);

// Leaves the core as a fresh click finds it: the floating-point environment reset.
void StartInput();

// How a core call ended.
struct Outcome {
    enum class Kind { Result, Notice, Failure };
    Kind kind;
    // Result: the result texts in the calculator's order; Notice: text, caption;
    // Failure: class name, message.
    std::vector<std::string> fields;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Runs a core call and catches its failure; any other exception breaks a property.
Outcome Capture(const std::function<Outcome()>& call);

Outcome Result(std::vector<std::string> texts);
Outcome Failure(std::string_view className, std::string_view message);
std::string Describe(const Outcome& outcome);

// The failure messages exactly as the error box shows them, without the final period.
std::string NotARealMessage(std::string_view text);
std::string NotAnIntegerMessage(std::string_view text);
// The fixed message of a failure class, or an empty view for a class without one.
std::string_view FixedMessage(std::string_view className);

} // namespace halvorix::fuzz
