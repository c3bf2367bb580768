// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence.h"

#include "errors.h"
#include "figure_checks.h"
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

constexpr float kHugePosition = 4611686018427387904.0f; // 2^62

// The number of multiplications: one for each whole number i from 1 with i < position. From
// 2^62 on a position is an even whole number, so the count is odd; 2^62 − 1 keeps that parity
// and is more steps than any term can change for.
std::uint64_t StepCount(float position) {
    if (!(Extended(1.0f) < Extended(position))) {
        return 0;
    }
    if (position >= kHugePosition) {
        return static_cast<std::uint64_t>(kHugePosition) - 1;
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

// A term of the sequence as the working shows it: its index and its whole-number value.
struct Term {
    std::uint64_t index = 1;
    std::int64_t value = 0;
};

// "a" and the index in subscript digits: "a₁₂".
std::string TermName(std::uint64_t index) {
    std::string name = "a";
    return name.append(Subscript(index));
}

std::int64_t Signed(std::uint64_t magnitude, bool negative) {
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

// The product of a term and the ratio before the cut, by the rule of every number. Where its 15
// digits round it up to the next whole number in size, the cut to `cut` would look wrong; its
// digits after the separator are then cut too, and are all nines ("2147483391.99999").
std::string ProductText(Extended product, std::int64_t cut, char decimalSeparator) {
    const std::string text = NearestText(product, decimalSeparator);
    const std::string wholeText = std::to_string(cut < 0 ? -cut : cut);
    if (text.find_first_not_of("-0123456789") != std::string::npos || text == std::to_string(cut)) {
        return WithMinusSign(text);
    }
    const std::size_t wholeDigits = cut == 0 ? 0 : wholeText.size();
    return std::string(product.signBit() ? kMinusSign : "") + wholeText + decimalSeparator +
           std::string(15 - wholeDigits, '9');
}

// The terms the loop finds, for the working: a₁ and the terms after it up to kShownTerms one a
// line, then "…" and the last term with the one before it. Runs of equal changes give their terms
// without a multiplication each, so the trail takes them from the run as the loop does.
class TermTrail {
public:
    TermTrail(WorkingRecorder& record, float ratio) : m_record(record), m_ratio(ratio) {}

    // The line of a₁, the first term cut to a whole number, before its range is checked.
    void BeginFirst(float firstTerm) {
        m_record.Begin("a₁");
        m_record.Then("trunc({})", Extended(firstTerm));
        m_record.Why(kWholeRange);
    }

    void First(std::int64_t term) {
        m_record.Then("{}", term);
        m_last = {1, term};
    }

    // The term at `index`, found from the one before it.
    void Add(std::uint64_t index, std::int64_t term) {
        if (!m_record.active()) {
            return;
        }
        if (index <= kShownTerms) {
            Show({index - 1, m_last.value}, {index, term});
            m_shown = index;
        }
        m_beforeLast = m_last;
        m_last = {index, term};
    }

    // The terms after `from` in a run of `length` equal changes of size `delta`, the sign
    // changing at each step when the ratio is negative.
    void Run(Term from, std::uint64_t length, std::int64_t delta, bool alternates) {
        if (!m_record.active() || length == 0) {
            return;
        }
        const auto term = [&](std::uint64_t step) {
            const std::int64_t size = (from.value < 0 ? -from.value : from.value) +
                                      static_cast<std::int64_t>(step) * delta;
            const bool flipped = alternates && step % 2 == 1;
            return Term{from.index + step, (from.value < 0) != flipped ? -size : size};
        };
        for (std::uint64_t step = 1; step <= length && from.index + step <= kShownTerms; ++step) {
            Add(from.index + step, term(step).value);
        }
        if (from.index + length > m_last.index) {
            m_beforeLast = term(length - 1);
            m_last = term(length);
        }
    }

    // From the term after the last one found to the term at `lastIndex`, the size stays; the
    // sign changes at each step when the ratio is negative.
    void Repeat(std::uint64_t lastIndex, bool alternates) {
        if (!m_record.active()) {
            return;
        }
        const Term current = m_last;
        const bool flips = alternates && current.value != 0;
        const std::string from = "From " + TermName(current.index + 1) + " on ";
        if (flips) {
            m_record.Words(from + "each term is the one before with its sign changed");
        } else {
            m_record.Words(from + "every term is {}", current.value);
        }
        const auto term = [&](std::uint64_t index) {
            const bool odd = flips && (index - current.index) % 2 == 1;
            return Term{index, odd ? -current.value : current.value};
        };
        m_beforeLast = term(lastIndex - 1);
        m_last = term(lastIndex);
    }

    // The term at `index` leaves the whole-number range; a size of 2^32 or more is not known
    // exactly, since the steps stop counting there.
    void Leaves(std::uint64_t index, std::uint64_t magnitude, bool negative) {
        if (!m_record.active()) {
            return;
        }
        if (index - 1 > m_shown) {
            m_record.Words("…");
        }
        if (magnitude < (std::uint64_t{1} << 32)) {
            Show(m_last, {index, Signed(magnitude, negative)});
        } else {
            m_record.Begin(TermName(index));
            m_record.Then("trunc({} × {})", m_last.value, Extended(m_ratio));
            m_record.Then("trunc({})", Product(m_last));
        }
        m_record.Why(kWholeRange);
    }

    // The last term, after "…" when terms lie between it and the ones shown.
    void Finish() {
        if (!m_record.active() || m_last.index <= m_shown) {
            return;
        }
        if (m_beforeLast.index > m_shown) {
            m_record.Words("…");
        }
        Show(m_beforeLast, m_last);
    }

private:
    static constexpr std::uint64_t kShownTerms = 5;
    static constexpr std::string_view kWholeRange =
        "a whole-number term lies between −2147483648 and 2147483647";

    // The exact product of a term and the ratio: a whole number of 32 bits times a single real
    // fits the 64 bits of an extended real.
    Extended Product(Term term) const {
        return Extended(static_cast<double>(term.value)) * m_ratio;
    }

    // The ratio is written as the value held, to 15 digits, and the product before the cut when
    // it is not whole: the shortest text of the ratio, times a term near 2^31, can be off by more
    // than one.
    void Show(Term previous, Term term) {
        m_record.Begin(TermName(term.index));
        m_record.Then("trunc({} × {})", previous.value, Extended(m_ratio));
        const Extended product = Product(previous);
        if (!(product == Extended(static_cast<double>(term.value)))) {
            m_record.Then("trunc(" + ProductText(product, term.value, m_record.decimalSeparator()) +
                          ")");
        }
        m_record.Then("{}", term.value);
    }

    WorkingRecorder& m_record;
    float m_ratio;
    Term m_last;
    Term m_beforeLast;
    std::uint64_t m_shown = 1;
};

// Says how many multiplications the position asks for where that is not n − 1.
void RecordStepCount(WorkingRecorder& record, float position, std::uint64_t count) {
    const auto steps = static_cast<std::int64_t>(count);
    if (count == 0 && position != 1.0f) {
        record.Words("n = {} is not above 1: no multiplication, so the term is a₁",
                     Extended(position));
    } else if (position >= kHugePosition) {
        record.Words("n = {} is so large that {} multiplications stand for its n − 1, an odd "
                     "number too: the terms stop changing in size long before",
                     Extended(position), steps);
    } else if (count > 0 && std::ceil(position) != position) {
        record.Words("n = {} is not a whole number: one multiplication for each whole number from "
                     "1 below it, {} in all",
                     Extended(position), steps);
    }
}

} // namespace

std::int32_t GeometricTerm(float firstTerm, float position, float ratio,
                           const CalculationSettings& settings, Working* working) {
    WorkingRecorder record(working, settings);
    TermTrail trail(record, ratio);
    const std::uint64_t count = StepCount(position);
    record.Words("Each term is the one before times r, cut to a whole number toward zero (trunc)");
    RecordStepCount(record, position, count);

    trail.BeginFirst(firstTerm);
    // TruncToInteger cuts the first term once it is known to fit, since a term outside the 32-bit
    // range overflows rather than wraps. Its whole part fits exactly when -2^31 - 1 < a < 2^31,
    // compared as doubles: -2^31 - 1 has no single real. The products below are cut by
    // MagnitudeStep, in whole numbers, and not by TruncToInteger: a product outside the range
    // overflows too, and a run of equal changes is taken without forming its products.
    const double first = firstTerm;
    if (!(first > -2147483649.0 && first < 2147483648.0)) {
        throw EOverflow();
    }
    const std::int64_t term = TruncToInteger(firstTerm);
    bool negative = term < 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(negative ? -term : term);
    trail.First(term);
    std::uint64_t remaining = count;
    const bool alternates = ratio < 0.0f;
    const MagnitudeStep next(ratio);

    while (remaining > 0) {
        const std::uint64_t following = next(magnitude);
        if (following == magnitude) {
            break; // a fixed point: from here on only the sign can change
        }
        negative = negative != alternates;
        const std::uint64_t index = count - remaining + 2; // the index of the following term
        if (!TermFits(following, negative)) {
            trail.Leaves(index, following, negative);
            throw EOverflow();
        }
        const std::int64_t delta =
            static_cast<std::int64_t>(following) - static_cast<std::int64_t>(magnitude);
        magnitude = following;
        --remaining;
        trail.Add(index, Signed(magnitude, negative));
        const std::uint64_t run = RunLength(next, magnitude, delta, remaining);
        trail.Run({index, Signed(magnitude, negative)}, run, delta, alternates);
        magnitude = static_cast<std::uint64_t>(static_cast<std::int64_t>(magnitude) +
                                               static_cast<std::int64_t>(run) * delta);
        remaining -= run;
        negative = negative != (alternates && run % 2 == 1);
    }
    if (remaining > 0) {
        if (alternates && magnitude == kMostNegativeMagnitude) {
            // -2147483648 times a ratio of -1 is out of range
            trail.Leaves(count - remaining + 2, magnitude, !negative);
            throw EOverflow();
        }
        trail.Repeat(count + 1, alternates);
    }
    trail.Finish();
    if (magnitude == 0) {
        return 0;
    }
    if (alternates && remaining > 0) {
        negative = negative != (remaining % 2 == 1);
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

TextOrNotice NthTerm(std::string_view firstTermText, std::string_view positionText,
                     std::string_view stepText, std::string_view kind,
                     const CalculationSettings& settings, Working* working) {
    WorkingRecorder record(working, settings);
    const bool geometric = kind == kGeometricSequence;
    const float firstTerm = record.ReadSingle("a₁", firstTermText);
    const float position = record.ReadSingle("n", positionText);
    const float step = record.ReadSingle(geometric ? "r" : "d", stepText);
    if (geometric || kind == kArithmeticSequence) {
        RemarkOnPosition(record, position);
    }
    if (kind == kArithmeticSequence) {
        record.Begin("aₙ");
        record.Then("a₁ + (n − 1)·d");
        record.Then("{} + ({} − 1) × {}", Extended(firstTerm), Extended(position), Extended(step));
        const Extended change = (Extended(position) - Extended(1.0f)) * step;
        record.Then("{} + {}", Extended(firstTerm), change);
        const Extended term = change + firstTerm;
        record.Then("{}", term);
        const double shown = record.StoredAsDouble(term);
        record.ResultShown(shown);
        return RealToText(shown, settings.decimalSeparator);
    }
    if (geometric) {
        return IntegerToText(GeometricTerm(firstTerm, position, step, settings, working));
    }
    record.Words("No sequence type is chosen, so there is no term to find");
    return kNoTermKind;
}

TextOrNotice SequenceStep(std::string_view kind, std::string_view firstTermText,
                          std::string_view secondTermText, const CalculationSettings& settings,
                          Working* working) {
    WorkingRecorder record(working, settings);
    const bool arithmetic = kind == kArithmeticSequence;
    if (!arithmetic && kind != kGeometricSequence) {
        record.Words("No sequence type is chosen, so the terms are not read");
        return kNoStepKind;
    }
    const double first = record.ReadVariantDouble("a₁", firstTermText);
    const double second = record.ReadVariantDouble("a₂", secondTermText);
    record.Remark("The group asks for 3 numbers, but the step reads only the first two, as a₁ and "
                  "a₂: the third is not read");
    record.Begin(arithmetic ? "d" : "r");
    record.Then(arithmetic ? "a₂ − a₁" : "a₂ / a₁");
    record.Then(arithmetic ? "{} − {}" : "{} / {}", Extended(second), Extended(first));
    if (!arithmetic) {
        record.Why("a₁ = 0");
    }
    const Extended held = arithmetic ? Extended(second) - first : Extended(second) / first;
    record.Then("{}", held);
    const double stored = record.StoredAsDouble(held);
    record.WhyBeyondSingle();
    const float shown = VariantDoubleToSingle(stored);
    record.Kept(stored, shown);
    record.ResultShown(shown);
    return RealToText(shown, settings.decimalSeparator);
}

} // namespace halvorix
