// SPDX-License-Identifier: GPL-3.0-or-later
#include "variant_conversion.h"

#include "errors.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace halvorix {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Copies the digits of a number text in the plain C form ("-12.5e3"), or gives an empty
// string when the text is not of the accepted shape.
std::string NormalisedNumber(std::string_view text, char decimalSeparator) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') {
            ++i;
        }
    };
    const auto copyDigits = [&](std::string& out) {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) {
            out += text[i++];
        }
        return i - start;
    };
    std::string number;
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number += text[i++];
    }
    std::size_t digits = copyDigits(number);
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        number += '.';
        digits += copyDigits(number);
    }
    if (digits == 0) {
        return {};
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        number += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            number += text[i++];
        }
        if (copyDigits(number) == 0) {
            return {};
        }
    }
    skipBlanks();
    return i == text.size() ? number : std::string();
}

// strtod in the C locale whatever the process locale is, so "." is always its separator.
double ParseInCLocale(const std::string& number) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return strtod_l(number.c_str(), nullptr, cLocale);
}

} // namespace

double VariantTextToDouble(std::string_view text, char decimalSeparator) {
    const std::string number = NormalisedNumber(text, decimalSeparator);
    if (number.empty()) {
        throw EVariantError();
    }
    const double value = ParseInCLocale(number);
    if (std::isinf(value)) {
        throw EVariantError();
    }
    return value;
}

float VariantDoubleToSingle(double value) {
    const float single = static_cast<float>(value);
    if (std::isinf(single) && !std::isinf(value)) {
        throw EVariantError();
    }
    return single;
}

} // namespace halvorix
