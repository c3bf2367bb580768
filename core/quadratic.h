// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation_settings.h"
#include "numeric.h"
#include "outcome.h"
#include "working.h"

#include <string_view>

namespace halvorix {

// The real roots of A x^2 + B x + C = 0 by the textbook formula, (-B + S) / 2A first, or the
// notice that there are no x intercepts. The math functions' reports are added to `reports`. The
// working, when asked for, is recorded in *working, up to the failure when the calculation raises.
TextPairOrNotice SolveQuadratic(std::string_view a, std::string_view b, std::string_view c,
                                const CalculationSettings& settings, MathErrorReports& reports,
                                Working* working = nullptr);

} // namespace halvorix
