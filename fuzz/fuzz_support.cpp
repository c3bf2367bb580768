// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_support.h"

#include "core/errors.h"
#include "core/numeric.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace halvorix::fuzz {

namespace {

struct FixedFailure {
    std::string_view className;
    std::string_view message;
};

constexpr std::array kFixedFailures = {
    FixedFailure{"EVariantError", "Invalid variant type conversion"},
    FixedFailure{"EInvalidOp", "Invalid floating point operation"},
    FixedFailure{"EZeroDivide", "Floating point division by zero"},
    FixedFailure{"EOverflow", "Floating point overflow"},
};

// Built by appending: g++ 12 at -O3 warns, wrongly, of overlapping copies (-Wrestrict) in
// "'" + std::string(text) + "...".
std::string NotANumberMessage(std::string_view text, std::string_view kind) {
    std::string message = "'";
    message.append(text).append("' is not a valid ").append(kind).append(" value");
    return message;
}

} // namespace

void Fail(const std::string& what) {
    std::fprintf(stderr, "broken property: %s\n", what.c_str());
    std::abort();
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            quoted += c;
        } else {
            std::array<char, 5> escape{};
            std::snprintf(escape.data(), escape.size(), "\\x%02x", byte);
            quoted += escape.data();
        }
    }
    return quoted + "\"";
}

SeparatedText SplitSeparator(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) {
        return {'.', input};
    }
    return {input.front() == ',' ? ',' : '.', input.substr(1)};
}

void StartInput() {
    ResetFloatingPointEnvironment();
}

Outcome Capture(const std::function<Outcome()>& call) {
    try {
        return call();
    } catch (const Exception& failure) {
        ResetFloatingPointEnvironment(); // as the error box does before it shows the failure
        return Failure(failure.className(), failure.message());
    } catch (const std::exception& other) {
        Fail(std::string("an exception outside the failure classes: ") + other.what());
    }
}

Outcome Result(std::vector<std::string> texts) {
    return {Outcome::Kind::Result, std::move(texts)};
}

Outcome Failure(std::string_view className, std::string_view message) {
    return {Outcome::Kind::Failure, {std::string(className), std::string(message)}};
}

std::string Describe(const Outcome& outcome) {
    static constexpr std::array kKindNames = {"result", "notice", "failure"};
    std::string description = kKindNames[static_cast<std::size_t>(outcome.kind)];
    for (const std::string& field : outcome.fields) {
        description += ' ';
        description += Quoted(field);
    }
    return description;
}

std::string NotARealMessage(std::string_view text) {
    return NotANumberMessage(text, "floating point");
}

std::string NotAnIntegerMessage(std::string_view text) {
    return NotANumberMessage(text, "integer");
}

std::string_view FixedMessage(std::string_view className) {
    for (const FixedFailure& failure : kFixedFailures) {
        if (failure.className == className) {
            return failure.message;
        }
    }
    return {};
}

} // namespace halvorix::fuzz
