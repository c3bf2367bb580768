// SPDX-License-Identifier: GPL-3.0-or-later
#include "ambiguous_case.h"

#include "number_text.h"
#include "numeric.h"

namespace halvorix {

namespace {

const Notice kNoRealValues{"No Real Values.", "Nope, not gonna happen..."};
constexpr const char* kNotPositive = "Negative Number";

// A candidate keeps its sign when narrowed to a double real: it is half the sum or difference of
// two single reals, so one that is not zero is at least 2^-150 in magnitude, far above the
// smallest double real.
std::string CandidateText(double candidate) {
    return candidate > 0.0 ? RealToText(candidate) : kNotPositive;
}

} // namespace

// The third side x along the other arm of the angle solves C² = B² + x² − 2Bx·cos A, that is
// x² + p·x + q = 0 with p = −2B·cos A and q = B² − C².
AmbiguousCase SolveAmbiguousCase(std::string_view angleText, std::string_view sideBText,
                                 std::string_view sideCText, AngleUnit unit) {
    AmbiguousCase solved;
    solved.angle = ReadAngle(angleText, unit);
    solved.sideB = ReadSingle(sideBText);
    solved.sideC = ReadSingle(sideCText);
    const Extended sideB = solved.sideB;
    const Extended sideC = solved.sideC;
    const Extended leading(1.0f);

    const Extended cosine = cos(solved.angle, unit);
    const Extended p = RoundToSingle(cosine * (Extended(-2.0f) * sideB));
    const Extended q = RoundToSingle(sideB * sideB - sideC * sideC);
    const Extended discriminant = p * p - (Extended(4.0f) * leading) * q;
    if (!(discriminant > Extended(0.0f))) {
        return solved;
    }
    const Extended root = RoundToSingle(sqrt(RoundToDouble(discriminant)));
    const Extended larger = (-p + root) / (Extended(2.0f) * leading);
    const Extended smaller = (-p - root) / (Extended(2.0f) * leading);
    solved.candidates = {RoundToDouble(larger), RoundToDouble(smaller)};
    return solved;
}

TextPairOrNotice AmbiguousCaseTexts(const AmbiguousCase& solved) {
    if (!solved.candidates) {
        return kNoRealValues;
    }
    const auto& [larger, smaller] = *solved.candidates;
    return TextPair{CandidateText(larger), CandidateText(smaller)};
}

TextPairOrNotice AmbiguousCaseSides(std::string_view angleText, std::string_view sideBText,
                                    std::string_view sideCText, AngleUnit unit) {
    return AmbiguousCaseTexts(SolveAmbiguousCase(angleText, sideBText, sideCText, unit));
}

} // namespace halvorix
