// SPDX-License-Identifier: GPL-3.0-or-later
// TextToReal on any text: it accepts exactly the texts of its form whose value is in range, with
// the nearest extended real where that is promised and within a few units of it elsewhere, and
// what it reads shows as a single and as a double real the way the calculators show them. The
// same text in an angle box reads as a single real too, in degrees also with one degree sign
// right after the number.

#include "fuzz_support.h"
#include "shown_text.h"
#include "text_models.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "tests/support/reference.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

namespace halvorix::fuzz {

namespace {

enum class Verdict { Accept, Reject, Either };

// The accumulated digits and the final value overflow beyond about 1.19 × 10^4932; from a
// scale of -5120 on the value is zero whatever the digits are.
constexpr std::int64_t kSafeMagnitude = 4931;
constexpr std::int64_t kOverflowMagnitude = 4934;
constexpr std::int64_t kZeroScale = -5120;

Verdict ExpectedVerdict(const std::optional<RealTextParts>& parts) {
    if (!parts) {
        return Verdict::Reject;
    }
    const auto digits = static_cast<std::int64_t>(parts->significantDigits.size());
    if (digits == 0) {
        return Verdict::Accept;
    }
    if (parts->scale <= kZeroScale) {
        return digits < kSafeMagnitude ? Verdict::Accept : Verdict::Either;
    }
    const std::int64_t magnitude = digits + parts->scale; // the value is below 10^magnitude
    if (digits >= kOverflowMagnitude || magnitude >= kOverflowMagnitude) {
        return Verdict::Reject;
    }
    return digits <= kSafeMagnitude && magnitude <= kSafeMagnitude ? Verdict::Accept
                                                                   : Verdict::Either;
}

Extended Magnitude(Extended x) {
    return x.signBit() ? -x : x;
}

// Up to 19 digits scaled by at most 10^27 is one correctly rounded operation; beyond that each
// digit and each of the three scaling steps adds at most one rounding.
void CheckValue(std::string_view text, const RealTextParts& parts, Extended value) {
    Expect(value.signBit() == parts.negative, Quoted(text) + " read with the wrong sign");
    const auto digits = static_cast<std::int64_t>(parts.significantDigits.size());
    if (digits == 0 || parts.scale <= kZeroScale) {
        Expect(value.isZero(), Quoted(text) + " is not read as zero");
        return;
    }
    const Extended nearest = NearestExtended(parts);
    if (digits <= 19 && parts.scale >= -27 && parts.scale <= 27) {
        Expect(support::Identical(value, nearest),
               Quoted(text) + " is not read as the nearest extended real");
        return;
    }
    if (nearest.isInfinite()) {
        return; // the edge of the range, where the reader may still find a finite value
    }
    constexpr Extended kUnitRoundoff = 0x1p-64;
    constexpr Extended kLeastSubnormal = Extended::FromBits(0, 1);
    const Extended tolerance =
        Extended(static_cast<double>(2 * digits + 8)) * kUnitRoundoff * Magnitude(nearest) +
        kLeastSubnormal * 2.0;
    Expect(Magnitude(value - nearest) <= tolerance, Quoted(text) + " is read too far off");
}

// Rounding to the stored formats overflows exactly from the first value that rounds beyond
// the largest finite one, the halfway point above it; every stored value shows as a text that
// reads back as itself.
void CheckStoredForms(Extended value, char separator) {
    constexpr Extended kSingleOverflow = 0x1.ffffffp127;
    constexpr Extended kDoubleOverflow = Extended::FromBits(0x43FE, 0xFFFFFFFFFFFFFC00);
    const bool singleOverflows = Magnitude(value) >= kSingleOverflow;
    try {
        const float single = RoundToSingle(value);
        Expect(!singleOverflows, "RoundToSingle misses an overflow");
        const std::string text = RealToText(single, separator);
        CheckShownReal(text, Stored::Single, separator);
        Expect(RoundToSingle(TextToReal(text, separator)) == single,
               Quoted(text) + " is another single");
    } catch (const EOverflow&) {
        Expect(singleOverflows, "RoundToSingle overflows in range");
    }
    const bool doubleOverflows = Magnitude(value) >= kDoubleOverflow;
    try {
        const double rounded = RoundToDouble(value);
        Expect(!doubleOverflows, "RoundToDouble misses an overflow");
        CheckShownReal(RealToText(rounded, separator), Stored::Double, separator);
    } catch (const EOverflow&) {
        Expect(doubleOverflows, "RoundToDouble overflows in range");
    }
}

// How reading a text as a single real ends: the single's bits, or the failure as
// "class: message".
std::string ReadingOutcome(const std::function<float()>& read) {
    try {
        return std::to_string(std::bit_cast<std::uint32_t>(read()));
    } catch (const Exception& failure) {
        return std::string(failure.className()) + ": " + failure.message();
    }
}

// The same text in an angle box: in radians read as any real text; in degrees as its number
// without one degree sign right after it, a text that is no number named as typed.
void CheckAngleText(std::string_view text, char separator) {
    const std::string asSingle = ReadingOutcome([&] { return ReadSingle(text, separator); });
    Expect(ReadingOutcome([&] {
               return ReadAngle(text, {AngleUnit::Radians, separator});
           }) == asSingle,
           Quoted(text) + " is read otherwise as an angle in radians");
    std::string expected =
        ReadingOutcome([&] { return ReadSingle(NumberOfDegreesText(text), separator); });
    if (expected.starts_with("EConvertError")) {
        expected = "EConvertError: " + NotARealMessage(text);
    }
    const std::string inDegrees = ReadingOutcome([&] {
        return ReadAngle(text, {AngleUnit::Degrees, separator});
    });
    Expect(inDegrees == expected,
           Quoted(text) + " in degrees gives " + Quoted(inDegrees) + ", not " + Quoted(expected));
}

void CheckRealText(const std::uint8_t* data, std::size_t size) {
    const SeparatedText input = SplitSeparator(data, size);
    StartInput();
    CheckAngleText(input.text, input.separator);
    const std::optional<RealTextParts> parts = ReadRealTextForm(input.text, input.separator);
    const Verdict verdict = ExpectedVerdict(parts);
    Extended value;
    try {
        value = TextToReal(input.text, input.separator);
    } catch (const EConvertError& failure) {
        Expect(verdict != Verdict::Accept, Quoted(input.text) + " is rejected");
        Expect(failure.message() == NotARealMessage(input.text),
               "wrong message " + Quoted(failure.message()));
        return;
    }
    Expect(verdict != Verdict::Reject, Quoted(input.text) + " is accepted");
    CheckValue(input.text, *parts, value);
    CheckStoredForms(value, input.separator);
}

} // namespace

} // namespace halvorix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    halvorix::fuzz::CheckRealText(data, size);
    return 0;
}
