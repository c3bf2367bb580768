// SPDX-License-Identifier: GPL-3.0-or-later
#include "directional_formatting.h"

#include <string_view>

namespace halvorix {

namespace {

constexpr std::string_view kDirectionalFormatting[] = {"\u200E", "\u200F", "\u061C", "\u202A",
                                                       "\u202B", "\u202C", "\u202D", "\u202E",
                                                       "\u2066", "\u2067", "\u2068", "\u2069"};

} // namespace

std::string WithoutDirectionalFormatting(std::string text) {
    for (const std::string_view formatting : kDirectionalFormatting) {
        for (std::size_t at = text.find(formatting); at != std::string::npos;
             at = text.find(formatting, at)) {
            text.erase(at, formatting.size());
        }
    }
    return text;
}

} // namespace halvorix
