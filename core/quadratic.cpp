// SPDX-License-Identifier: GPL-3.0-or-later
#include "quadratic.h"

#include "number_text.h"
#include "numeric.h"

#include <string>
#include <string_view>

namespace halvorix {

namespace {

const Notice kNoIntercepts{"There are no X intercepts.", "No Ints."};

// With A = 0 the formula divides by 2A = 0 and fails, as designed; the entry then says what the
// equation has become and what solves it.
void RemarkOnLinear(WorkingRecorder& record, Extended b, Extended c) {
    if (!record.active()) {
        return;
    }
    // In the values used, as the steps write them.
    if (b == Extended(0.0f)) {
        const std::string_view solutions = c == Extended(0.0f) ? "every x" : "no x";
        const std::string said = "With A = 0 and B = 0 the equation is not a quadratic but C = 0, "
                                 "that is {} = 0, which holds for ";
        record.Remark(said + std::string(solutions), c);
    } else {
        record.Remark("With A = 0 the equation is not a quadratic but the linear Bx + C = 0, so x "
                      "= −C / B = {} / {} = {}",
                      -c, b, -c / b);
    }
}

} // namespace

TextPairOrNotice SolveQuadratic(std::string_view aText, std::string_view bText,
                                std::string_view cText, const CalculationSettings& settings,
                                MathErrorReports& reports, Working* working) {
    WorkingRecorder record(working, settings);
    const Extended a = record.ReadSingle("A", aText);
    const Extended b = record.ReadSingle("B", bText);
    const Extended c = record.ReadSingle("C", cText);
    if (a == Extended(0.0f)) {
        RemarkOnLinear(record, b, c);
    }

    record.Begin("D");
    record.Then("B² − 4AC");
    record.Then("{}² − 4 × {} × {}", b, a, c);
    const Extended bSquared = b * b;
    const Extended fourAc = (Extended(4.0f) * a) * c;
    record.Then("{} − {}", bSquared, fourAc);
    const Extended difference = bSquared - fourAc;
    record.Then("{}", difference);
    const float discriminant = record.StoredAsSingle(difference);
    if (!(Extended(discriminant) >= Extended(0.0f))) {
        record.Words("D < 0, and a negative number has no real square root: there are no X "
                     "intercepts");
        return kNoIntercepts;
    }

    record.Begin("√D");
    record.Then("√{}", Extended(discriminant));
    const Extended heldRoot = sqrt(discriminant, reports);
    record.Then("{}", heldRoot);
    const Extended root = record.StoredAsSingle(heldRoot);

    const Extended twoA = Extended(2.0f) * a;
    // As written, with no special path for A = 0 and no guard against cancellation.
    const auto solution = [&](std::string_view name, std::string_view formula,
                              std::string_view pattern, Extended numerator) {
        record.Begin(name);
        record.Then(formula);
        record.Then(pattern, b, root, a);
        record.Then("{} / {}", numerator, twoA);
        record.Why("2A = 0");
        const Extended quotient = numerator / twoA;
        record.Then("{}", quotient);
        const float solved = record.StoredAsSingle(quotient);
        record.ResultShown(solved);
        return solved;
    };
    const float first = solution("x₁", "(−B + √D) / (2A)", "(−{} + {}) / (2 × {})", -b + root);
    const float second = solution("x₂", "(−B − √D) / (2A)", "(−{} − {}) / (2 × {})", -b - root);
    return TextPair{RealToText(first, settings.decimalSeparator),
                    RealToText(second, settings.decimalSeparator)};
}

} // namespace halvorix
