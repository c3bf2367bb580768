// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation_settings.h"
#include "outcome.h"
#include "working.h"

#include <cstdint>
#include <string_view>

namespace halvorix {

// The kind texts of the sequence lists, compared byte for byte.
inline constexpr std::string_view kArithmeticSequence = "Arithmetic Sequence";
inline constexpr std::string_view kGeometricSequence = "Geometric Sequence";

// Each records its working in *working when asked, up to the failure when it raises.

// The term at a position of an arithmetic (real) or geometric (whole-number) sequence. The
// three numbers are converted before the kind is looked at.
TextOrNotice NthTerm(std::string_view firstTerm, std::string_view position, std::string_view step,
                     std::string_view kind, const CalculationSettings& settings,
                     Working* working = nullptr);

// The common difference or ratio from the first two terms. The kind is looked at first; the
// terms go through the variant conversion, not TextToReal.
TextOrNotice SequenceStep(std::string_view kind, std::string_view firstTerm,
                          std::string_view secondTerm, const CalculationSettings& settings,
                          Working* working = nullptr);

// The whole-number term of the geometric kind: the first term truncated toward zero, then one
// multiplication by the ratio, truncated toward zero, for each whole number from 1 below the
// position. A term outside the 32-bit range raises EOverflow. Answers at once for any position.
// The working shows the first terms and the last, with "…" between them when there are many,
// their reals written with the separator of the settings.
std::int32_t GeometricTerm(float firstTerm, float position, float ratio,
                           const CalculationSettings& settings, Working* working = nullptr);

} // namespace halvorix
