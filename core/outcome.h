// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>

namespace halvorix {

// What a calculator yields when it has no number to show: a message box text and its caption.
struct Notice {
    std::string text;
    std::string caption;
    friend bool operator==(const Notice&, const Notice&) = default;
};

// Two result texts in the calculator's order.
struct TextPair {
    std::string first;
    std::string second;
    friend bool operator==(const TextPair&, const TextPair&) = default;
};

using TextOrNotice = std::variant<std::string, Notice>;
using TextPairOrNotice = std::variant<TextPair, Notice>;

} // namespace halvorix
