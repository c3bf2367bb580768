// SPDX-License-Identifier: GPL-3.0-or-later
#include "ambiguous_case.h"

#include "number_text.h"
#include "numeric.h"

#include <numbers>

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

// Whether a stored angle lies strictly between 0 and a straight angle. No single real is π: the
// one nearest to it lies just above it, so an angle in radians lies below π exactly when it lies
// below that single real, and π typed to any number of digits is no such angle, as 180 is none
// in degrees.
bool InsideStraightAngle(float angle, AngleUnit unit) {
    const float straight = unit == AngleUnit::Degrees ? 180.0f : std::numbers::pi_v<float>;
    return angle > 0.0f && angle < straight;
}

// Whether side C just reaches the other arm of the angle (C = B·sin A), which makes one right
// triangle. The discriminant is then zero in exact numbers, but p and q are rounded to single
// reals, so the one computed is a tiny number of either sign: within p²·2⁻²¹ of zero, a few
// times that rounding, it counts as zero. Only a true triangle's sides and angle have a tangent:
// "0, 3, 0" is no triangle, although its discriminant is exactly zero.
bool IsTangent(const AmbiguousCase& read, AngleUnit unit, Extended p, Extended discriminant) {
    if (!(read.sideB > 0.0f && read.sideC > 0.0f && InsideStraightAngle(read.angle, unit))) {
        return false;
    }
    const Extended bound = (p * p) * Extended(0x1p-21f);
    const Extended magnitude = discriminant < Extended(0.0f) ? -discriminant : discriminant;
    return magnitude <= bound;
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
    // At the tangent the root of the discriminant is zero, and both candidates are −p/2.
    const bool tangent = IsTangent(solved, unit, p, discriminant);
    if (!tangent && !(discriminant > Extended(0.0f))) {
        return solved;
    }
    const Extended root =
        tangent ? Extended(0.0f) : Extended(RoundToSingle(sqrt(RoundToDouble(discriminant))));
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
