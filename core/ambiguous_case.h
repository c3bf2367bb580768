// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation_settings.h"
#include "numeric.h"
#include "outcome.h"
#include "working.h"

#include <array>
#include <optional>
#include <string_view>

namespace halvorix {

// The side-side-angle case as the calculator reads and solves it.
struct AmbiguousCase {
    // The three inputs as read, the angle in the unit it was read in.
    float angle = 0;
    float sideB = 0;
    float sideC = 0;
    // The two candidate lengths of the third side as their texts show them, larger first; one
    // that is not positive is shown as "Negative Number". None when there is no real solution.
    // The two are exactly equal in the tangent case, where side C just reaches the other arm,
    // and only then: elsewhere the root of the discriminant is a positive single real, at least
    // about |p|·2⁻²⁴, and both candidates keep it whole, so they differ by it.
    std::optional<std::array<double, 2>> candidates;
    // How many triangles fit, 0 to 2: for a true triangle's sides and angle (B > 0, C > 0, A
    // strictly between 0 and a straight angle) one for each positive candidate, the first ones,
    // or the one right triangle of the tangent; none for any other sides and angle.
    int trianglesThatFit = 0;
    // Whether the one triangle that fits is the right triangle of the tangent, where side C just
    // reaches the other arm at a right angle.
    bool oneRightTriangle = false;
};

// Reads the angle, side B and side C, the angle in the unit of the settings, and solves the case.
// Raises what AmbiguousCaseSides raises. The math functions' reports are added to `reports`. The
// working, when asked for, is recorded in *working, up to the failure when the calculation
// raises.
AmbiguousCase SolveAmbiguousCase(std::string_view angle, std::string_view sideB,
                                 std::string_view sideC, const CalculationSettings& settings,
                                 MathErrorReports& reports, Working* working = nullptr);

// The texts of a solved case, with the decimal separator given: the two candidates, or the
// notice that there is no real solution.
TextPairOrNotice AmbiguousCaseTexts(const AmbiguousCase& solved, char decimalSeparator);

// The side-side-angle case: the two candidate lengths of the third side (larger first, each
// "Negative Number" when not positive), or the notice that there is no real solution. The angle
// is read in the unit of the settings. The case as it was solved, when asked for, is kept in
// *solved, so that a picture can be drawn from the same calculation.
TextPairOrNotice AmbiguousCaseSides(std::string_view angle, std::string_view sideB,
                                    std::string_view sideC, const CalculationSettings& settings,
                                    MathErrorReports& reports, Working* working = nullptr,
                                    AmbiguousCase* solved = nullptr);

} // namespace halvorix
