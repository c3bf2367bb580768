// SPDX-License-Identifier: GPL-3.0-or-later
#include "ambiguous_case.h"

#include "number_text.h"
#include "numeric.h"

namespace halvorix {

namespace {

const Notice kNoRealValues{"No Real Values.", "Nope, not gonna happen..."};
constexpr const char* kNotPositive = "Negative Number";

std::string CandidateText(Extended candidate) {
    return candidate > Extended(0.0f) ? RealToText(RoundToDouble(candidate)) : kNotPositive;
}

} // namespace

// The third side x along the other arm of the angle solves C² = B² + x² − 2Bx·cos A, that is
// x² + p·x + q = 0 with p = −2B·cos A and q = B² − C².
TextPairOrNotice AmbiguousCaseSides(std::string_view angleText, std::string_view sideBText,
                                    std::string_view sideCText, AngleUnit unit) {
    const float angle = ReadSingle(angleText);
    const Extended sideB = ReadSingle(sideBText);
    const Extended sideC = ReadSingle(sideCText);
    const Extended leading(1.0f);

    const Extended cosine = cos(angle, unit);
    const Extended p = RoundToSingle(cosine * (Extended(-2.0f) * sideB));
    const Extended q = RoundToSingle(sideB * sideB - sideC * sideC);
    const Extended discriminant = p * p - (Extended(4.0f) * leading) * q;
    if (!(discriminant > Extended(0.0f))) {
        return kNoRealValues;
    }
    const Extended root = RoundToSingle(sqrt(RoundToDouble(discriminant)));
    const Extended larger = (-p + root) / (Extended(2.0f) * leading);
    const Extended smaller = (-p - root) / (Extended(2.0f) * leading);
    return TextPair{CandidateText(larger), CandidateText(smaller)};
}

} // namespace halvorix
