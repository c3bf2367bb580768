// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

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
// Any number of result texts in the calculator's order, or its notice.
using TextsOrNotice = std::variant<std::vector<std::string>, Notice>;

} // namespace halvorix
