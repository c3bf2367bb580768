// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence.h"

#include "errors.h"
#include "number_text.h"
#include "numeric.h"
#include "variant_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace halvorix {

namespace {

const Notice kNoTermKind{"Please Select a Sequence Type.", "Error"};
const Notice kNoStepKind{"Please Select A Sequence Type.", "Error"};

constexpr std::int64_t kLargestTerm = 2147483647;
constexpr std::uint64_t kMostNegativeMagnitude = 2147483648;

// A term of magnitude m and the given sign fits the 32-bit range.
bool TermFits(std::uint64_t magnitude, bool negative) {
    return magnitude <= static_cast<std::uint64_t>(kLargestTerm) ||
           (negative && magnitude == kMostNegativeMagnitude);
}

// One step of the term's magnitude: floor(x · |ratio|), exact in integers once the single ratio
// is split into its 24-bit significand and a power of two. Results past the 32-bit range are
// saturated at 2^32, which no term can reach.
class MagnitudeStep {
public:
    explicit MagnitudeStep(float ratio) {
        int exponent = 0;
        const float fraction = std::frexp(std::fabs(ratio), &exponent);
        m_significand = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
        m_shift = exponent - 24;
    }

    std::uint64_t operator()(std::uint64_t magnitude) const {
        constexpr std::uint64_t kSaturated = std::uint64_t{1} << 32;
        const std::uint64_t product = magnitude * m_significand; // below 2^57
        if (m_shift < 0) {
            return m_shift <= -64 ? 0 : product >> -m_shift;
        }
        if (product == 0) {
            return 0;
        }
        return (m_shift >= 32 || product > (kSaturated >> m_shift)) ? kSaturated
                                                                    : product << m_shift;
    }

private:
    std::uint64_t m_significand = 0;
    int m_shift = 0;
};

// The number of multiplications: one for each whole number i from 1 with i < position. From
// 2^62 on a position is an even whole number, so the count is odd; 2^62 − 1 keeps that parity
// and is more steps than any term can change for.
std::uint64_t StepCount(float position) {
    constexpr float kHuge = 4611686018427387904.0f; // 2^62
    if (!(Extended(1.0f) < Extended(position))) {
        return 0;
    }
    if (position >= kHuge) {
        return static_cast<std::uint64_t>(kHuge) - 1;
    }
    return static_cast<std::uint64_t>(std::ceil(position)) - 1;
}

// How many further steps from `magnitude` change it by exactly `delta`, at most `limit`,
// staying within 0 … 2^31 − 1. The change x ↦ next(x) − x is monotone in x and the walk moves
// one way, so the steps by `delta` form a prefix: gallop, then bisect.
std::uint64_t RunLength(const MagnitudeStep& next, std::uint64_t magnitude, std::int64_t delta,
                        std::uint64_t limit) {
    constexpr std::uint64_t kLongestRun = std::uint64_t{1} << 32;
    limit = std::min(limit, kLongestRun);
    const auto stepsByDelta = [&](std::uint64_t count) {
        const std::int64_t from =
            static_cast<std::int64_t>(magnitude) + static_cast<std::int64_t>(count - 1) * delta;
        const std::int64_t to = from + delta;
        return from >= 0 && to >= 0 && to <= kLargestTerm &&
               next(static_cast<std::uint64_t>(from)) == static_cast<std::uint64_t>(to);
    };
    std::uint64_t good = 0;
    std::uint64_t bad = 1;
    while (bad <= limit && stepsByDelta(bad)) {
        good = bad;
        bad *= 2;
    }
    bad = std::min(bad, limit + 1);
    while (bad - good > 1) {
        const std::uint64_t middle = good + (bad - good) / 2;
        (stepsByDelta(middle) ? good : bad) = middle;
    }
    return good;
}

} // namespace

std::int32_t GeometricTerm(float firstTerm, float position, float ratio) {
    const float truncated = std::trunc(firstTerm);
    // Compared as doubles: 2147483647 has no single real, and 2^31 must not pass as one.
    if (!(truncated >= -2147483648.0 && truncated <= static_cast<double>(kLargestTerm))) {
        throw EOverflow();
    }
    bool negative = truncated < 0.0f;
    std::uint64_t magnitude = static_cast<std::uint64_t>(std::fabs(truncated));
    std::uint64_t remaining = StepCount(position);
    const bool alternates = ratio < 0.0f;
    const MagnitudeStep next(ratio);

    while (remaining > 0) {
        const std::uint64_t following = next(magnitude);
        if (following == magnitude) {
            break; // a fixed point: from here on only the sign can change
        }
        negative = negative != alternates;
        if (!TermFits(following, negative)) {
            throw EOverflow();
        }
        const std::int64_t delta =
            static_cast<std::int64_t>(following) - static_cast<std::int64_t>(magnitude);
        magnitude = following;
        --remaining;
        const std::uint64_t run = RunLength(next, magnitude, delta, remaining);
        magnitude = static_cast<std::uint64_t>(static_cast<std::int64_t>(magnitude) +
                                               static_cast<std::int64_t>(run) * delta);
        remaining -= run;
        negative = negative != (alternates && run % 2 == 1);
    }
    if (magnitude == 0) {
        return 0;
    }
    if (alternates && remaining > 0) {
        if (magnitude == kMostNegativeMagnitude) {
            throw EOverflow(); // -2147483648 times a ratio of -1 is out of range
        }
        negative = negative != (remaining % 2 == 1);
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

TextOrNotice NthTerm(std::string_view firstTermText, std::string_view positionText,
                     std::string_view stepText, std::string_view kind) {
    const float firstTerm = ReadSingle(firstTermText);
    const float position = ReadSingle(positionText);
    const float step = ReadSingle(stepText);
    if (kind == kArithmeticSequence) {
        const Extended term = (Extended(position) - Extended(1.0f)) * step + firstTerm;
        return RealToText(RoundToDouble(term));
    }
    if (kind == kGeometricSequence) {
        return IntegerToText(GeometricTerm(firstTerm, position, step));
    }
    return kNoTermKind;
}

TextOrNotice SequenceStep(std::string_view kind, std::string_view firstTermText,
                          std::string_view secondTermText) {
    const bool arithmetic = kind == kArithmeticSequence;
    if (!arithmetic && kind != kGeometricSequence) {
        return kNoStepKind;
    }
    const Extended first = VariantTextToDouble(firstTermText);
    const Extended second = VariantTextToDouble(secondTermText);
    const double stored = RoundToDouble(arithmetic ? second - first : second / first);
    return RealToText(VariantDoubleToSingle(stored));
}

} // namespace halvorix
