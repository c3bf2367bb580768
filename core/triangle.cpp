// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangle.h"

#include "figure_checks.h"
#include "number_text.h"
#include "numeric.h"

namespace halvorix {

std::string AngleFromSides(std::string_view aText, std::string_view bText, std::string_view cText,
                           const CalculationSettings& settings, MathErrorReports& reports,
                           Working* working) {
    const AngleUnit unit = settings.angleUnit;
    WorkingRecorder record(working, settings);
    const Extended a = record.ReadSingle("a", aText);
    const Extended b = record.ReadSingle("b", bText);
    const Extended c = record.ReadSingle("c", cText);
    RemarkOnSides(record, a, b, c);

    // (b² + c² − a²) / 2bc with numerator and denominator both negated.
    record.Begin("cos A");
    record.Then("(b² + c² − a²) / (2bc)");
    record.Then("(a² − b² − c²) / (−2bc)");
    record.Then("({}² − {}² − {}²) / (−2 × {} × {})", a, b, c, b, c);
    const Extended aSquared = a * a;
    const Extended bSquared = b * b;
    const Extended cSquared = c * c;
    const Extended denominator = (Extended(-2.0f) * b) * c;
    record.Then("({} − {} − {}) / {}", aSquared, bSquared, cSquared, denominator);
    const Extended numerator = (aSquared - bSquared) - cSquared;
    record.Then("{} / {}", numerator, denominator);
    record.Why("2bc = 0");
    const Extended cosine = numerator / denominator;
    record.Then("{}", cosine);
    const double acosArgument = record.StoredAsDouble(cosine);

    // Outside −1 … 1 acos reports its DOMAIN error and gives NAN.
    const Extended heldAngle = acos(acosArgument, unit, reports);
    if (heldAngle.isNan()) {
        record.Words("acos({}): no triangle has these sides, since cos A must lie between −1 and 1",
                     Extended(acosArgument));
    }
    record.Begin("A");
    record.Then("acos({})", Extended(acosArgument));
    record.Then("{}", AngleValue{heldAngle, unit});
    const float angle = RoundToSingle(heldAngle);
    record.Then(Rounding(heldAngle, angle), "{}", AngleValue{angle, unit});
    record.ResultShown(AngleValue{angle, unit});
    return AngleToText(angle, settings);
}

std::string SideFromSidesAndAngle(std::string_view angleText, std::string_view bText,
                                  std::string_view cText, const CalculationSettings& settings,
                                  MathErrorReports& reports, Working* working) {
    const AngleUnit unit = settings.angleUnit;
    WorkingRecorder record(working, settings);
    const float angle = record.ReadAngle("A", angleText);
    const Extended b = record.ReadSingle("b", bText);
    const Extended c = record.ReadSingle("c", cText);
    RemarkOnTriangle(record, angle, unit, b, c);

    const Extended cosine = cos(angle, unit);
    record.FunctionOfAngle("cos", "A", AngleValue{angle, unit}, cosine);

    record.Begin("b² + c²");
    record.Then("{}² + {}²", b, c);
    const Extended bSquared = b * b;
    const Extended cSquared = c * c;
    record.Then("{} + {}", bSquared, cSquared);
    const Extended sumOfSquares = bSquared + cSquared;
    record.Then("{}", sumOfSquares);

    record.Begin("2bc·cos A");
    record.Then("2 × {} × {} × {}", b, c, cosine);
    const Extended twoBc = (Extended(2.0f) * b) * c;
    record.Then("{} × {}", twoBc, cosine);
    const Extended product = cosine * twoBc;
    record.Then("{}", product);

    record.Begin("a²");
    record.Then("b² + c² − 2bc·cos A");
    record.Then("{} − {}", sumOfSquares, product);
    const Extended sideSquared = sumOfSquares - product;
    record.Then("{}", sideSquared);
    const double sqrtArgument = record.StoredAsDouble(sideSquared);

    record.Begin("a");
    record.Then("√(a²)");
    record.Then("√{}", Extended(sqrtArgument));
    const Extended heldSide = sqrt(sqrtArgument, reports);
    record.Then("{}", heldSide);
    const float side = record.StoredAsSingle(heldSide);
    record.ResultShown(side);
    return RealToText(side, settings.decimalSeparator);
}

std::string AreaFromSidesAndAngle(std::string_view angleText, std::string_view bText,
                                  std::string_view cText, const CalculationSettings& settings,
                                  Working* working) {
    const AngleUnit unit = settings.angleUnit;
    WorkingRecorder record(working, settings);
    const float angle = record.ReadAngle("A", angleText);
    const Extended b = record.ReadSingle("b", bText);
    const Extended c = record.ReadSingle("c", cText);
    RemarkOnTriangle(record, angle, unit, b, c);

    const Extended sine = sin(angle, unit);
    record.FunctionOfAngle("sin", "A", AngleValue{angle, unit}, sine);

    record.Begin("Area");
    record.Then("½·b·c·sin A");
    record.Then("½ × {} × {} × {}", b, c, sine);
    const Extended halfBc = (Extended(0.5f) * b) * c;
    record.Then("{} × {}", halfBc, sine);
    const Extended heldArea = sine * halfBc;
    record.Then("{}", heldArea);
    const float area = record.StoredAsSingle(heldArea);
    record.ResultShown(area);
    return RealToText(area, settings.decimalSeparator);
}

} // namespace halvorix
