#include "number_text.h"

#include "errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace halvorix {

namespace {

char g_decimalSeparator = '.';

// Powers of ten as extended reals, each rounded to nearest with ties to even; the entries up
// to 10^27 are exact.
constexpr std::array<long double, 32> kPowersOfTen = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};
// 10^(32 j) for j = 1 ... 15; index 0 is unused.
constexpr std::array<long double, 16> kPowersOfTen32 = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};
// 10^(512 m) for m = 1 ... 9; index 0 is unused.
constexpr std::array<long double, 10> kPowersOfTen512 = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

constexpr int kNoScaleBeyond = 5120; // 10^5120 is beyond every table step, and beyond range

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

EConvertError NotAReal(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

EConvertError NotAnInteger(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// Reads a text from left to right; every step either takes characters or leaves the position.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_position == m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_position]; }
    void advance() { ++m_position; }

    bool take(char c) {
        if (atEnd() || m_text[m_position] != c) {
            return false;
        }
        ++m_position;
        return true;
    }

    bool take(std::string_view prefix) {
        if (m_text.substr(m_position, prefix.size()) != prefix) {
            return false;
        }
        m_position += prefix.size();
        return true;
    }

    void skipBlanks() {
        while (take(' ')) {
        }
    }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
};

// Adds one decimal digit the way the reader always has: v × 10, rounded, then + d, rounded.
long double AccumulateDigit(long double v, char digit) {
    const long double shifted = v * 10.0L;
    return shifted + static_cast<long double>(digit - '0');
}

// Exponent digits are taken while the exponent read so far is below 500, so 4999 is the
// largest and a fifth digit is left unread.
int ReadExponent(Cursor& cursor) {
    if (!cursor.take('e') && !cursor.take('E')) {
        return 0;
    }
    const bool negative = cursor.take('-');
    if (!negative) {
        cursor.take('+');
    }
    int exponent = 0;
    while (exponent < 500 && IsDigit(cursor.peek())) {
        exponent = exponent * 10 + (cursor.peek() - '0');
        cursor.advance();
    }
    return negative ? -exponent : exponent;
}

int FloorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

// The 15 significant digits of a finite non-zero magnitude (trailing zeros removed) and its
// decimal exponent E, so that the magnitude is about 0.D × 10^E.
struct Decimal {
    std::string digits;
    int exponent;
};

Decimal ToDecimal(long double magnitude) {
    constexpr long double kSeventeenDigits = 1e17L;
    constexpr long double kEighteenDigits = 1e18L;
    constexpr std::uint64_t kFifteenDigits = 1000000000000000;

    int exponent = FloorDiv(std::ilogb(magnitude) * 19728, 65536) + 1;
    long double scaled = std::nearbyint(ScaleByPowerOfTen(magnitude, 18 - exponent));
    while (scaled < kSeventeenDigits) {
        --exponent;
        scaled = std::nearbyint(ScaleByPowerOfTen(magnitude, 18 - exponent));
    }
    if (scaled >= kEighteenDigits) {
        scaled = std::nearbyint(scaled / 10.0L);
        ++exponent;
    }
    const auto eighteen = static_cast<std::uint64_t>(scaled);
    std::uint64_t fifteen = eighteen / 1000;
    const auto sixteenth = (eighteen / 100) % 10;
    if (sixteenth >= 5) { // half up, on the 16th digit alone
        ++fifteen;
        if (fifteen == kFifteenDigits) {
            fifteen /= 10;
            ++exponent;
        }
    }
    std::string digits = std::to_string(fifteen);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

std::string Layout(const Decimal& decimal) {
    const std::string& digits = decimal.digits;
    const int exponent = decimal.exponent;
    const std::string separator(1, g_decimalSeparator);
    if (exponent > 15 || exponent < -3) {
        std::string text = digits.substr(0, 1);
        if (digits.size() > 1) {
            text += separator + digits.substr(1);
        }
        return text + "E" + std::to_string(exponent - 1);
    }
    if (exponent > 0) {
        const auto whole = static_cast<std::size_t>(exponent);
        if (digits.size() <= whole) {
            return digits + std::string(whole - digits.size(), '0');
        }
        return digits.substr(0, whole) + separator + digits.substr(whole);
    }
    return "0" + separator + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
}

} // namespace

char DecimalSeparator() {
    return g_decimalSeparator;
}

void SetDecimalSeparator(char separator) {
    g_decimalSeparator = separator;
}

long double ScaleByPowerOfTen(long double v, int k) {
    if (k == 0) {
        return v;
    }
    const int a = std::abs(k);
    if (k <= -kNoScaleBeyond) {
        return 0.0L;
    }
    const bool multiply = k > 0;
    const auto step = [&](long double power) { v = multiply ? v * power : v / power; };
    step(kPowersOfTen[a % 32]);
    if ((a / 32) % 16 != 0) {
        step(kPowersOfTen32[(a / 32) % 16]);
    }
    if (a / 512 != 0) {
        step(kPowersOfTen512[a / 512]);
    }
    return v;
}

Extended TextToReal(std::string_view text) {
    Cursor cursor(text);
    cursor.skipBlanks();
    const bool negative = cursor.take('-');
    if (!negative) {
        cursor.take('+');
    }
    long double value = 0.0L;
    bool hasMantissa = false;
    while (IsDigit(cursor.peek())) {
        value = AccumulateDigit(value, cursor.peek());
        cursor.advance();
        hasMantissa = true;
    }
    int fractionDigits = 0;
    if (cursor.take(g_decimalSeparator)) {
        hasMantissa = true;
        while (IsDigit(cursor.peek())) {
            value = AccumulateDigit(value, cursor.peek());
            cursor.advance();
            ++fractionDigits;
        }
    }
    if (!hasMantissa) {
        throw NotAReal(text);
    }
    const int exponent = ReadExponent(cursor);
    cursor.skipBlanks();
    if (!cursor.atEnd()) {
        throw NotAReal(text);
    }
    value = ScaleByPowerOfTen(value, exponent - fractionDigits);
    if (negative) {
        value = -value;
    }
    if (std::isinf(value)) {
        throw NotAReal(text);
    }
    return value;
}

std::int32_t TextToInteger(std::string_view text) {
    Cursor cursor(text);
    cursor.skipBlanks();
    const bool negative = cursor.take('-');
    const bool hasSign = negative || cursor.take('+');
    const bool hexadecimal =
        !hasSign && (cursor.take('$') || cursor.take("0x") || cursor.take("0X") ||
                     cursor.take('x') || cursor.take('X'));
    const int base = hexadecimal ? 16 : 10;
    // Accumulates in 64 bits and stops growing at 2^33, which is out of range either way.
    constexpr std::int64_t kSaturated = std::int64_t{1} << 33;
    std::int64_t magnitude = 0;
    int digits = 0;
    int significantDigits = 0;
    for (int digit = HexDigitValue(cursor.peek()); digit >= 0 && digit < base;
         digit = HexDigitValue(cursor.peek())) {
        magnitude = std::min(magnitude * base + digit, kSaturated);
        significantDigits += (magnitude != 0) ? 1 : 0;
        ++digits;
        cursor.advance();
    }
    if (digits == 0 || !cursor.atEnd()) {
        throw NotAnInteger(text);
    }
    if (hexadecimal) {
        if (significantDigits > 8) {
            throw NotAnInteger(text);
        }
        // The 32 bits are read as two's complement: $FFFFFFFF is -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        throw NotAnInteger(text);
    }
    return static_cast<std::int32_t>(value);
}

std::string RealToText(double x) {
    if (std::isnan(x)) {
        return "NAN";
    }
    if (std::isinf(x)) {
        return "INF";
    }
    if (x == 0.0) {
        return "0";
    }
    const std::string text = Layout(ToDecimal(std::fabs(static_cast<long double>(x))));
    return x < 0.0 ? "-" + text : text;
}

std::string IntegerToText(std::int32_t n) {
    return std::to_string(n);
}

float ReadSingle(std::string_view text) {
    return RoundToSingle(TextToReal(text));
}

} // namespace halvorix
