// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numeric.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace halvorix::support {

// The extended real nearest to a decimal number in C notation ("-1234e-2"), ties to even, with
// the subnormals of the extended range: the reference of the number reader.
Extended NearestExtended(const std::string& decimal);

// The same bits, NaN and signed zeros included (== would raise for NaN and equate the zeros).
bool Identical(Extended x, Extended y);

// Shown as GoogleTest prints a value: "0x4002:A000000000000000".
std::string BitsText(Extended x);

} // namespace halvorix::support

namespace halvorix {
// How GoogleTest shows an extended real: its bits.
void PrintTo(Extended x, std::ostream* out);
} // namespace halvorix
