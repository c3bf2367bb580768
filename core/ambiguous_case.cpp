// SPDX-License-Identifier: GPL-3.0-or-later
#include "ambiguous_case.h"

#include "figure_checks.h"
#include "number_text.h"
#include "numeric.h"

namespace halvorix {

namespace {

const Notice kNoRealValues{"No Real Values.", "Nope, not gonna happen..."};
constexpr const char* kNotPositive = "Negative Number";

// A candidate is a side of a triangle only when positive; any other is shown as "Negative
// Number". It keeps its sign when narrowed to a double real: it is half the sum or difference of
// two single reals, so one that is not zero is at least 2^-150 in magnitude, far above the
// smallest double real.
bool IsSide(double candidate) {
    return candidate > 0.0;
}

std::string CandidateText(double candidate, char decimalSeparator) {
    return IsSide(candidate) ? RealToText(candidate, decimalSeparator) : kNotPositive;
}

// Whether the sides and the angle are a true triangle's: both sides above zero, the angle
// strictly between 0 and a straight angle. Only such a triangle has a tangent, and only for one
// does the working say how many triangles fit.
bool IsTrueTriangle(const AmbiguousCase& read, AngleUnit unit) {
    return read.sideB > 0.0f && read.sideC > 0.0f && InsideStraightAngle(read.angle, unit);
}

// Where side C just reaches the other arm of the angle (C = B·sin A), which makes one right
// triangle, the discriminant is zero in exact numbers; but p and q are rounded to single reals,
// so the one computed is a tiny number of either sign. Within p²·2⁻²¹ of zero, a few times that
// rounding, it counts as zero. "0, 3, 0" is no true triangle, although its discriminant is
// exactly zero.
Extended TangentBound(Extended pSquared) {
    return pSquared * Extended(0x1p-21f);
}

bool IsTangent(bool trueTriangle, Extended discriminant, Extended bound) {
    if (!trueTriangle) {
        return false;
    }
    const Extended magnitude = discriminant < Extended(0.0f) ? -discriminant : discriminant;
    return magnitude <= bound;
}

// Why a discriminant that is not above zero, and no tangent, gives no real values.
void RecordNoRealValues(WorkingRecorder& record, Extended discriminant, AngleUnit unit) {
    if (discriminant < Extended(0.0f)) {
        record.Words("D < 0, and a negative number has no real square root: x has no real value, "
                     "so no triangle fits");
    } else if (unit == AngleUnit::Degrees) {
        record.Words("D = 0 is not above 0, and without a true triangle's sides and angle (B > 0, "
                     "C > 0, A strictly between 0° and 180°) there is no tangent: no triangle "
                     "fits");
    } else {
        record.Words("D = 0 is not above 0, and without a true triangle's sides and angle (B > 0, "
                     "C > 0, A strictly between 0 rad and π rad) there is no tangent: no triangle "
                     "fits");
    }
}

// At the tangent the root of the discriminant counts as zero, and both candidates are −p/2.
Extended TangentRoot(WorkingRecorder& record, Extended bound) {
    record.Words("D counts as zero, since it is zero within the rounding of p and q: |D| ≤ "
                 "p²·2⁻²¹ = {}",
                 bound);
    record.Begin("√D");
    record.Then("0");
    return 0.0f;
}

Extended DiscriminantRoot(WorkingRecorder& record, Extended discriminant,
                          MathErrorReports& reports) {
    record.Begin("√D", "D > 0, so x has two real values");
    const double sqrtArgument = RoundToDouble(discriminant);
    record.Then(Rounding(discriminant, sqrtArgument), "√{}", Extended(sqrtArgument));
    const Extended heldRoot = sqrt(sqrtArgument, reports);
    record.Then("{}", heldRoot);
    const Extended root = record.StoredAsSingle(heldRoot);
    return root;
}

// The triangles that fit a true triangle's sides and angle: one for each positive candidate, but
// at the tangent the two equal candidates are the one right triangle.
void CountTriangles(AmbiguousCase& solved, bool tangent) {
    const auto& [larger, smaller] = *solved.candidates;
    solved.oneRightTriangle = tangent && IsSide(larger);
    solved.trianglesThatFit =
        solved.oneRightTriangle ? 1 : int(IsSide(larger)) + int(IsSide(smaller));
}

// What the working says of the triangles that fit, for each count of them.
constexpr const char* kTrianglesThatFit[] = {
    "No triangle fits, since neither x₁ nor x₂ is positive",
    "One triangle fits, since only x₁ is positive",
    "Two triangles fit, since x₁ and x₂ are both positive",
};

// The verdict where the sides and the angle are no true triangle's, after the remarks that say
// which of them no triangle has.
constexpr const char* kNoTrueTriangle =
    "No triangle fits, since no triangle has these sides and this angle";

// A candidate of exactly 0 is no side of any length, which the words of a negative one would
// suggest.
constexpr const char* kNoSideAtAll = " is 0, which is no side at all, so it shows as \"Negative "
                                     "Number\"";

void RecordTriangleCount(WorkingRecorder& record, const AmbiguousCase& solved) {
    if (solved.oneRightTriangle) {
        record.Words(
            "One right triangle fits: side C just reaches the other arm, at a right angle");
    } else {
        record.Words(kTrianglesThatFit[solved.trianglesThatFit]);
    }
}

} // namespace

// The third side x along the other arm of the angle solves C² = B² + x² − 2Bx·cos A, that is
// x² + p·x + q = 0 with p = −2B·cos A and q = B² − C².
AmbiguousCase SolveAmbiguousCase(std::string_view angleText, std::string_view sideBText,
                                 std::string_view sideCText, const CalculationSettings& settings,
                                 MathErrorReports& reports, Working* working) {
    const AngleUnit unit = settings.angleUnit;
    WorkingRecorder record(working, settings);
    AmbiguousCase solved;
    solved.angle = record.ReadAngle("A", angleText);
    solved.sideB = record.ReadSingle("B", sideBText);
    solved.sideC = record.ReadSingle("C", sideCText);
    const Extended sideB = solved.sideB;
    const Extended sideC = solved.sideC;
    RemarkOnTriangle(record, solved.angle, unit, sideB, sideC);
    const bool trueTriangle = IsTrueTriangle(solved, unit);
    if (!trueTriangle) {
        record.Remark(kNoTrueTriangle);
    }
    const Extended leading(1.0f);
    record.Words("Side C swung about the end of B meets the other arm of A where x² − 2B·cos A·x + "
                 "(B² − C²) = 0, that is x² + p·x + q = 0");

    const Extended cosine = cos(solved.angle, unit);
    record.FunctionOfAngle("cos", "A", AngleValue{solved.angle, unit}, cosine);

    record.Begin("p");
    record.Then("−2B·cos A");
    record.Then("−2 × {} × {}", sideB, cosine);
    const Extended heldP = cosine * (Extended(-2.0f) * sideB);
    record.Then("{}", heldP);
    const Extended p = record.StoredAsSingle(heldP);

    record.Begin("q");
    record.Then("B² − C²");
    record.Then("{}² − {}²", sideB, sideC);
    const Extended bSquared = sideB * sideB;
    const Extended cSquared = sideC * sideC;
    record.Then("{} − {}", bSquared, cSquared);
    const Extended heldQ = bSquared - cSquared;
    record.Then("{}", heldQ);
    const Extended q = record.StoredAsSingle(heldQ);

    record.Begin("D");
    record.Then("p² − 4q");
    record.Then("{}² − 4 × {}", p, q);
    const Extended pSquared = p * p;
    const Extended fourQ = (Extended(4.0f) * leading) * q;
    record.Then("{} − {}", pSquared, fourQ);
    const Extended discriminant = pSquared - fourQ;
    record.Then("{}", discriminant);
    record.Why("NAN cannot be compared with 0");
    const Extended bound = TangentBound(pSquared);
    const bool tangent = IsTangent(trueTriangle, discriminant, bound);
    if (!tangent && !(discriminant > Extended(0.0f))) {
        RecordNoRealValues(record, discriminant, unit);
        return solved;
    }

    const Extended root =
        tangent ? TangentRoot(record, bound) : DiscriminantRoot(record, discriminant, reports);
    const Extended two = Extended(2.0f) * leading;
    const auto candidate = [&](std::string_view name, std::string_view formula,
                               std::string_view pattern, Extended sum,
                               std::string_view notPositive) {
        record.Begin(name);
        record.Then(formula);
        record.Then(pattern, p, root);
        record.Then("{} / 2", sum);
        const Extended held = sum / two;
        record.Then("{}", held);
        const double stored = record.StoredAsDouble(held);
        if (stored == 0.0) {
            record.Words(std::string(name) + kNoSideAtAll);
        } else if (!IsSide(stored)) {
            record.Words(notPositive);
        } else {
            record.ResultShown(stored);
        }
        return stored;
    };
    const double larger =
        candidate("x₁", "(−p + √D) / 2", "(−{} + {}) / 2", -p + root,
                  "x₁ is not positive: no triangle has a side that long on that arm, so it shows "
                  "as \"Negative Number\"");
    const double smaller =
        candidate("x₂", "(−p − √D) / 2", "(−{} − {}) / 2", -p - root,
                  "x₂ is not positive: no triangle has a side that long on that arm, so it shows "
                  "as \"Negative Number\"");
    solved.candidates = {larger, smaller};
    if (trueTriangle) {
        CountTriangles(solved, tangent);
        RecordTriangleCount(record, solved);
    }
    return solved;
}

TextPairOrNotice AmbiguousCaseTexts(const AmbiguousCase& solved, char decimalSeparator) {
    if (!solved.candidates) {
        return kNoRealValues;
    }
    const auto& [larger, smaller] = *solved.candidates;
    return TextPair{CandidateText(larger, decimalSeparator),
                    CandidateText(smaller, decimalSeparator)};
}

TextPairOrNotice AmbiguousCaseSides(std::string_view angleText, std::string_view sideBText,
                                    std::string_view sideCText, const CalculationSettings& settings,
                                    MathErrorReports& reports, Working* working,
                                    AmbiguousCase* solved) {
    const AmbiguousCase solvedCase =
        SolveAmbiguousCase(angleText, sideBText, sideCText, settings, reports, working);
    if (solved != nullptr) {
        *solved = solvedCase;
    }
    return AmbiguousCaseTexts(solvedCase, settings.decimalSeparator);
}

} // namespace halvorix
