// SPDX-License-Identifier: GPL-3.0-or-later
#include "distance_factor.h"

#include "number_text.h"
#include "numeric.h"

#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace halvorix {

std::string PointDistance(std::string_view x1Text, std::string_view y1Text, std::string_view x2Text,
                          std::string_view y2Text) {
    const Extended x1 = ReadSingle(x1Text);
    const Extended y1 = ReadSingle(y1Text);
    const Extended x2 = ReadSingle(x2Text);
    const Extended y2 = ReadSingle(y2Text);

    const double horizontal = RoundToDouble(pow(RoundToDouble(x1 - x2), 2.0));
    const Extended vertical = pow(RoundToDouble(y1 - y2), 2.0);
    const double sumOfSquares = RoundToDouble(vertical + horizontal);
    const double distance = RoundToDouble(sqrt(sumOfSquares));
    return RealToText(distance);
}

std::string GreatestCommonFactor(std::string_view mText, std::string_view nText) {
    const std::int64_t m = TextToInteger(mText);
    const std::int64_t n = TextToInteger(nText);
    // Euclid on the magnitudes, in 64 bits: the factor of -2147483648 and 0 is 2147483648, the
    // one result beyond the 32-bit range, and it is shown in full.
    return std::to_string(std::gcd(std::abs(m), std::abs(n)));
}

} // namespace halvorix
