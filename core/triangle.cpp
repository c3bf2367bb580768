// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangle.h"

#include "number_text.h"
#include "numeric.h"

namespace halvorix {

std::string AngleFromSides(std::string_view aText, std::string_view bText, std::string_view cText,
                           AngleUnit unit) {
    const Extended a = ReadSingle(aText);
    const Extended b = ReadSingle(bText);
    const Extended c = ReadSingle(cText);
    // (b² + c² − a²) / 2bc with numerator and denominator both negated.
    const Extended numerator = (a * a - b * b) - c * c;
    const Extended denominator = (Extended(-2.0f) * b) * c;
    const Extended cosine = numerator / denominator;
    const Extended angle = acos(RoundToDouble(cosine), unit);
    return AngleToText(RoundToSingle(angle), unit);
}

std::string SideFromSidesAndAngle(std::string_view angleText, std::string_view bText,
                                  std::string_view cText, AngleUnit unit) {
    const float angle = ReadAngle(angleText, unit);
    const Extended b = ReadSingle(bText);
    const Extended c = ReadSingle(cText);
    const Extended cosine = cos(angle, unit);
    const Extended twoBc = (Extended(2.0f) * b) * c;
    const Extended sumOfSquares = b * b + c * c;
    const Extended sideSquared = sumOfSquares - cosine * twoBc;
    const Extended side = sqrt(RoundToDouble(sideSquared));
    return RealToText(RoundToSingle(side));
}

std::string AreaFromSidesAndAngle(std::string_view angleText, std::string_view bText,
                                  std::string_view cText, AngleUnit unit) {
    const float angle = ReadAngle(angleText, unit);
    const Extended b = ReadSingle(bText);
    const Extended c = ReadSingle(cText);
    const Extended sine = sin(angle, unit);
    const Extended halfBc = (Extended(0.5f) * b) * c;
    const Extended area = sine * halfBc;
    return RealToText(RoundToSingle(area));
}

} // namespace halvorix
