// SPDX-License-Identifier: GPL-3.0-or-later
#include "quadratic.h"

#include "number_text.h"
#include "numeric.h"

namespace halvorix {

namespace {

const Notice kNoIntercepts{"There are no X intercepts.", "No Ints."};

} // namespace

TextPairOrNotice SolveQuadratic(std::string_view aText, std::string_view bText,
                                std::string_view cText) {
    const Extended a = ReadSingle(aText);
    const Extended b = ReadSingle(bText);
    const Extended c = ReadSingle(cText);

    const float discriminant = RoundToSingle(b * b - (Extended(4.0f) * a) * c);
    if (!(Extended(discriminant) >= Extended(0.0f))) {
        return kNoIntercepts;
    }
    const Extended root = RoundToSingle(sqrt(discriminant));
    const Extended twoA = Extended(2.0f) * a;
    // As written, with no special path for A = 0 and no guard against cancellation.
    const float first = RoundToSingle((-b + root) / twoA);
    const float second = RoundToSingle((-b - root) / twoA);
    return TextPair{RealToText(first), RealToText(second)};
}

} // namespace halvorix
