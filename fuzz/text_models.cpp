// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_models.h"

#include "core/angle_unit.h"
#include "tests/support/reference.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace halvorix::fuzz {

namespace {

// The rules in which the two real readers differ.
struct RealDialect {
    bool mantissaNeedsDigit;
    bool exponentNeedsDigit;
    std::int64_t exponentStopsAt; // exponent digits are read while the exponent is below this
};

constexpr RealDialect kTextToRealDialect{false, false, 500};
constexpr RealDialect kVariantDialect{true, true, std::numeric_limits<std::int64_t>::max()};
// Far beyond any scale a value in range can have; keeps the arithmetic in 64 bits.
constexpr std::int64_t kSaturatedExponent = std::int64_t{1} << 40;

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text consumed from the front.
struct Rest {
    std::string_view text;

    bool take(char c) {
        if (text.empty() || text.front() != c) {
            return false;
        }
        text.remove_prefix(1);
        return true;
    }
    bool takePrefix(std::string_view prefix) {
        if (!text.starts_with(prefix)) {
            return false;
        }
        text.remove_prefix(prefix.size());
        return true;
    }
    template <typename Predicate> std::string_view takeWhile(Predicate accepts) {
        const auto end = std::find_if_not(text.begin(), text.end(), accepts);
        const std::string_view taken = text.substr(0, static_cast<std::size_t>(end - text.begin()));
        text.remove_prefix(taken.size());
        return taken;
    }
    void takeBlanks() {
        takeWhile([](char c) { return c == ' '; });
    }
};

bool TakeSign(Rest& rest) {
    const bool negative = rest.take('-');
    if (!negative) {
        rest.take('+');
    }
    return negative;
}

std::optional<RealTextParts> ReadRealForm(std::string_view text, char separator,
                                          const RealDialect& dialect) {
    Rest rest{text};
    rest.takeBlanks();
    RealTextParts parts;
    parts.negative = TakeSign(rest);
    const std::string_view whole = rest.takeWhile(IsDecimalDigit);
    const bool hasSeparator = rest.take(separator);
    const std::string_view fraction = hasSeparator ? rest.takeWhile(IsDecimalDigit) : "";
    const bool hasDigit = !whole.empty() || !fraction.empty();
    if (!(hasDigit || (hasSeparator && !dialect.mantissaNeedsDigit))) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (rest.take('e') || rest.take('E')) {
        const bool negativeExponent = TakeSign(rest);
        std::size_t exponentDigits = 0;
        while (!rest.text.empty() && IsDecimalDigit(rest.text.front()) &&
               exponent < dialect.exponentStopsAt) {
            exponent = std::min(exponent * 10 + (rest.text.front() - '0'), kSaturatedExponent);
            rest.text.remove_prefix(1);
            ++exponentDigits;
        }
        if (exponentDigits == 0 && dialect.exponentNeedsDigit) {
            return std::nullopt;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    rest.takeBlanks();
    if (!rest.text.empty()) {
        return std::nullopt;
    }
    const std::string digits = std::string(whole) + std::string(fraction);
    const auto firstSignificant = digits.find_first_not_of('0');
    parts.significantDigits =
        firstSignificant == std::string::npos ? "" : digits.substr(firstSignificant);
    parts.scale = exponent - static_cast<std::int64_t>(fraction.size());
    return parts;
}

// The parts in the C library's own notation: "-1234e-2".
std::string CNotation(const RealTextParts& parts) {
    const std::string digits = parts.significantDigits.empty() ? "0" : parts.significantDigits;
    return (parts.negative ? "-" : "") + digits + "e" + std::to_string(parts.scale);
}

} // namespace

std::optional<RealTextParts> ReadRealTextForm(std::string_view text, char separator) {
    return ReadRealForm(text, separator, kTextToRealDialect);
}

std::optional<RealTextParts> ReadVariantTextForm(std::string_view text, char separator) {
    return ReadRealForm(text, separator, kVariantDialect);
}

Extended NearestExtended(const RealTextParts& parts) {
    return support::NearestExtended(CNotation(parts));
}

double NearestDouble(const RealTextParts& parts) {
    return std::strtod(CNotation(parts).c_str(), nullptr);
}

std::string NumberOfDegreesText(std::string_view text) {
    const std::string_view sign = kDegreeSign;
    const std::size_t lastNonBlank = text.find_last_not_of(' ');
    const std::string_view body = text.substr(0, lastNonBlank + 1); // empty when all blanks
    const bool signAfterNumber = body.ends_with(sign) && body.size() > sign.size() &&
                                 body[body.size() - sign.size() - 1] != ' ';
    if (!signAfterNumber) {
        return std::string(text);
    }
    return std::string(body.substr(0, body.size() - sign.size())) +
           std::string(text.substr(body.size()));
}

std::optional<std::int32_t> ReadIntegerText(std::string_view text) {
    constexpr std::array<std::string_view, 5> kHexadecimalPrefixes = {"$", "0x", "0X", "x", "X"};
    Rest rest{text};
    rest.takeBlanks();
    const bool hexadecimal = std::any_of(kHexadecimalPrefixes.begin(), kHexadecimalPrefixes.end(),
                                         [&](std::string_view p) { return rest.takePrefix(p); });
    const bool negative = !hexadecimal && rest.take('-');
    if (!hexadecimal && !negative) {
        rest.take('+');
    }
    const int base = hexadecimal ? 16 : 10;
    const std::string_view digits = rest.takeWhile([base](char c) {
        return IsDecimalDigit(c) ||
               (base == 16 && std::string_view("abcdefABCDEF").find(c) != std::string_view::npos);
    });
    if (digits.empty() || !rest.text.empty()) {
        return std::nullopt;
    }
    const std::string_view significant =
        digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    const char* const first = significant.data();
    const char* const last = first + significant.size();
    // Leading zeros are free; what is left fits 64 bits whenever it can be in range. An empty
    // run leaves the value at 0.
    if (hexadecimal) {
        if (significant.size() > 8) {
            return std::nullopt;
        }
        std::uint32_t bits = 0;
        (void)std::from_chars(first, last, bits, 16);
        return static_cast<std::int32_t>(bits);
    }
    if (significant.size() > 10) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    (void)std::from_chars(first, last, magnitude);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace halvorix::fuzz
