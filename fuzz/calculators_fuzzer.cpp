// SPDX-License-Identifier: GPL-3.0-or-later
// Every calculator on any texts. The input's first line names the calculator (a first line that
// names none picks one by its bytes), with a "," after the name for a comma as the decimal
// separator, then a "°" for angles in degrees; each further line is one text, and missing texts
// are empty.
//
// Checked: the first text that fails its conversion, or a kind text that names no kind, decides
// the outcome exactly (in degrees an angle text may carry one degree sign right after its
// number); otherwise the outcome is a result, the calculator's own notice, or one of the failures
// its arithmetic can raise, with the class's message; math-error reports are only those its
// functions can make; every result text has the shape of its stored format and reads back as
// itself, an angle in degrees with its degree sign; and each calculator's results make sense (an
// angle from 0 to π, or to 180 in degrees, positive candidates in order, a factor that divides
// both numbers, the geometric term of the plain loop). Run again with its working recorded, each
// calculation ends the same way with the same reports, and its working has lines.

#include "fuzz_support.h"
#include "shown_text.h"
#include "text_models.h"

#include "core/ambiguous_case.h"
#include "core/distance_factor.h"
#include "core/errors.h"
#include "core/heart_range.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "core/quadratic.h"
#include "core/sequence.h"
#include "core/triangle.h"
#include "core/variant_conversion.h"
#include "core/working.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace halvorix::fuzz {

namespace {

using Texts = std::vector<std::string>;

constexpr std::string_view kArithmetic = "Arithmetic Sequence";
constexpr std::string_view kGeometric = "Geometric Sequence";

// How a calculator takes each of its texts.
enum class Reading {
    Single,  // TextToReal, then RoundToSingle
    Angle,   // as Single; in degrees one degree sign may follow the number directly
    Integer, // TextToInteger
    Variant, // the sequence step's variant conversion
    Kind,    // a kind text: anything but the two kinds gives the calculator's notice
};

struct Calculator {
    std::string_view name;
    std::vector<Reading> readings; // one per text, in the order the calculator takes them
    std::size_t resultCount;
    std::optional<Notice> notice;
    std::vector<std::string_view> failures; // raised by the arithmetic after the texts are read
    std::vector<std::string_view> reports;
    // Runs the calculator, recording its working in *working when that is not null.
    Outcome (*run)(const Texts&, AngleUnit, Working* working);
    // Checks the outcome once the texts are read.
    void (*check)(const Texts& texts, AngleUnit unit, const Outcome& outcome);
};

Outcome Shown(const std::string& text) {
    return Result({text});
}
Outcome Shown(const TextPair& texts) {
    return Result({texts.first, texts.second});
}
Outcome Shown(const Notice& notice) {
    return {Outcome::Kind::Notice, {notice.text, notice.caption}};
}
template <typename... Alternatives> Outcome Shown(const std::variant<Alternatives...>& outcome) {
    return std::visit([](const auto& alternative) { return Shown(alternative); }, outcome);
}

// The value of a shown real, which has passed CheckShownReal.
Extended ShownValue(const std::string& text) {
    return TextToReal(text);
}

float StoredInput(const std::string& text) {
    return RoundToSingle(TextToReal(text));
}

bool IsResult(const Outcome& outcome) {
    return outcome.kind == Outcome::Kind::Result;
}

// The largest angle acos gives, π or 180 degrees, as a single real.
constexpr Extended kPiAsSingle = 3.1415927410125732421875;
constexpr Extended kStraightAngleInDegrees = 180.0;
// sin and cos of radians give a silent NaN from this magnitude on.
constexpr float kTotalLossOfPrecision = 9007199254740992.0f;

void CheckAngle(const Texts&, AngleUnit unit, const Outcome& outcome) {
    if (!IsResult(outcome)) {
        return;
    }
    const std::string& angle = outcome.fields[0];
    CheckShownAngle(angle, unit, {.nan = true});
    Expect((angle == "NAN") == !Reports().empty(), "NAN and the acos report go together");
    if (angle != "NAN") {
        const bool degrees = unit == AngleUnit::Degrees;
        const Extended largest = degrees ? kStraightAngleInDegrees : kPiAsSingle;
        const Extended value = ShownValue(degrees ? NumberOfDegreesText(angle) : angle);
        Expect(value >= 0.0 && value <= largest,
               std::string("an angle beyond 0 … ") + (degrees ? "180: " : "π: ") + angle);
    }
}

void CheckSide(const Texts&, AngleUnit, const Outcome& outcome) {
    if (!IsResult(outcome)) {
        return;
    }
    const std::string& side = outcome.fields[0];
    CheckShownReal(side, Stored::Single, {.nan = true});
    Expect(Reports().empty() || side == "NAN", "a sqrt report without NAN");
    Expect(side == "NAN" || ShownValue(side) >= 0.0, "a negative side: " + side);
}

void CheckArea(const Texts& texts, AngleUnit unit, const Outcome& outcome) {
    if (!IsResult(outcome)) {
        return;
    }
    const std::string& area = outcome.fields[0];
    CheckShownReal(area, Stored::Single, {.nan = true});
    // In degrees every angle a text can give is finite and reduced exactly.
    const bool sineLost =
        unit == AngleUnit::Radians && std::fabs(StoredInput(texts[0])) >= kTotalLossOfPrecision;
    Expect((area == "NAN") == sineLost, "NAN exactly when the sine is lost: " + area);
}

// A candidate text, or -1 for "Negative Number".
Extended CandidateValue(const std::string& text) {
    if (text == "Negative Number") {
        return -1.0;
    }
    CheckShownReal(text, Stored::Double);
    const Extended value = ShownValue(text);
    Expect(value > 0.0, "a candidate that is not positive: " + text);
    return value;
}

void CheckCandidates(const Texts&, AngleUnit, const Outcome& outcome) {
    if (IsResult(outcome)) {
        Expect(CandidateValue(outcome.fields[0]) >= CandidateValue(outcome.fields[1]),
               "the larger candidate is not first");
    }
}

void CheckRoots(const Texts&, AngleUnit, const Outcome& outcome) {
    if (IsResult(outcome)) {
        CheckShownReal(outcome.fields[0], Stored::Single);
        CheckShownReal(outcome.fields[1], Stored::Single);
    }
}

void CheckDistance(const Texts&, AngleUnit, const Outcome& outcome) {
    CheckShownReal(outcome.fields[0], Stored::Double);
    Expect(ShownValue(outcome.fields[0]) >= 0.0, "a negative distance");
}

bool Coprime(std::uint64_t a, std::uint64_t b) {
    while (b != 0) {
        a = std::exchange(b, a % b);
    }
    return a == 1;
}

void CheckFactor(const Texts& texts, AngleUnit, const Outcome& outcome) {
    constexpr std::int64_t kLargestFactor = std::int64_t{1} << 31;
    CheckShownInteger(outcome.fields[0], 0, kLargestFactor);
    const auto factor = static_cast<std::uint64_t>(ShownInteger(outcome.fields[0]));
    const auto m = static_cast<std::uint64_t>(std::abs(std::int64_t{TextToInteger(texts[0])}));
    const auto n = static_cast<std::uint64_t>(std::abs(std::int64_t{TextToInteger(texts[1])}));
    if (m == 0 && n == 0) {
        Expect(factor == 0, "the factor of 0 and 0 is not 0");
        return;
    }
    Expect(factor > 0 && m % factor == 0 && n % factor == 0, "not a common factor");
    Expect(Coprime(m / factor, n / factor), "not the greatest common factor");
}

// The geometric term the plain way, one truncated product (exact in extended real) per whole
// number below the position; nothing once a term leaves the 32-bit range. Only for positions the
// loop can afford.
constexpr float kPlainLoopPositions = 100000.0f;

std::optional<std::int32_t> PlainGeometricTerm(float first, float position, float ratio) {
    // trunc(x) is within the 32-bit range exactly when -2^31 - 1 < x < 2^31.
    const auto fits = [](Extended x) { return x > -2147483649.0 && x < 2147483648.0; };
    Extended product = first;
    for (int i = 1; fits(product) && static_cast<float>(i) < position; ++i) {
        product = Extended(static_cast<double>(TruncToInteger(product))) * ratio;
    }
    return fits(product) ? std::optional<std::int32_t>(TruncToInteger(product)) : std::nullopt;
}

void CheckTerm(const Texts& texts, AngleUnit, const Outcome& outcome) {
    if (texts[3] == kArithmetic) {
        Expect(IsResult(outcome), "the arithmetic term fails");
        CheckShownReal(outcome.fields[0], Stored::Double);
        return;
    }
    const float position = StoredInput(texts[1]);
    if (IsResult(outcome)) {
        CheckShownInteger(outcome.fields[0], -2147483648, 2147483647);
    }
    if (position <= kPlainLoopPositions) {
        const auto plain =
            PlainGeometricTerm(StoredInput(texts[0]), position, StoredInput(texts[2]));
        const Outcome expected = plain ? Result({std::to_string(*plain)})
                                       : Failure("EOverflow", FixedMessage("EOverflow"));
        Expect(outcome == expected, "the plain loop gives " + Describe(expected));
    }
}

void CheckStep(const Texts&, AngleUnit, const Outcome& outcome) {
    if (IsResult(outcome)) {
        CheckShownReal(outcome.fields[0], Stored::Single);
    }
}

void CheckHeartRange(const Texts&, AngleUnit, const Outcome& outcome) {
    CheckShownReal(outcome.fields[0], Stored::Double);
    CheckShownReal(outcome.fields[1], Stored::Double);
}

const std::vector<Calculator>& Calculators() {
    using R = Reading;
    static const std::vector<Calculator> calculators = {
        {"AngleFromSides",
         {R::Single, R::Single, R::Single},
         1,
         std::nullopt,
         {"EInvalidOp", "EZeroDivide"},
         {"acos: DOMAIN error"},
         [](const Texts& t, AngleUnit unit, Working* working) {
             return Shown(AngleFromSides(t[0], t[1], t[2], unit, working));
         },
         CheckAngle},
        {"SideFromSidesAndAngle",
         {R::Angle, R::Single, R::Single},
         1,
         std::nullopt,
         {"EOverflow"},
         {"sqrt: DOMAIN error"},
         [](const Texts& t, AngleUnit unit, Working* working) {
             return Shown(SideFromSidesAndAngle(t[0], t[1], t[2], unit, working));
         },
         CheckSide},
        {"AreaFromSidesAndAngle",
         {R::Angle, R::Single, R::Single},
         1,
         std::nullopt,
         {"EOverflow"},
         {},
         [](const Texts& t, AngleUnit unit, Working* working) {
             return Shown(AreaFromSidesAndAngle(t[0], t[1], t[2], unit, working));
         },
         CheckArea},
        {"AmbiguousCaseSides",
         {R::Angle, R::Single, R::Single},
         2,
         Notice{"No Real Values.", "Nope, not gonna happen..."},
         {"EOverflow", "EInvalidOp"},
         {},
         [](const Texts& t, AngleUnit unit, Working* working) {
             return Shown(AmbiguousCaseSides(t[0], t[1], t[2], unit, working));
         },
         CheckCandidates},
        {"SolveQuadratic",
         {R::Single, R::Single, R::Single},
         2,
         Notice{"There are no X intercepts.", "No Ints."},
         {"EOverflow", "EZeroDivide", "EInvalidOp"},
         {},
         [](const Texts& t, AngleUnit, Working* working) {
             return Shown(SolveQuadratic(t[0], t[1], t[2], working));
         },
         CheckRoots},
        {"PointDistance",
         {R::Single, R::Single, R::Single, R::Single},
         1,
         std::nullopt,
         {},
         {},
         [](const Texts& t, AngleUnit, Working* working) {
             return Shown(PointDistance(t[0], t[1], t[2], t[3], working));
         },
         CheckDistance},
        {"GreatestCommonFactor",
         {R::Integer, R::Integer},
         1,
         std::nullopt,
         {},
         {},
         [](const Texts& t, AngleUnit, Working* working) {
             return Shown(GreatestCommonFactor(t[0], t[1], working));
         },
         CheckFactor},
        {"NthTerm",
         {R::Single, R::Single, R::Single, R::Kind},
         1,
         Notice{"Please Select a Sequence Type.", "Error"},
         {"EOverflow"},
         {},
         [](const Texts& t, AngleUnit, Working* working) {
             return Shown(NthTerm(t[0], t[1], t[2], t[3], working));
         },
         CheckTerm},
        {"SequenceStep",
         {R::Kind, R::Variant, R::Variant},
         1,
         Notice{"Please Select A Sequence Type.", "Error"},
         {"EVariantError", "EOverflow", "EZeroDivide", "EInvalidOp"},
         {},
         [](const Texts& t, AngleUnit, Working* working) {
             return Shown(SequenceStep(t[0], t[1], t[2], working));
         },
         CheckStep},
        {"TargetHeartRange",
         {R::Single, R::Single},
         2,
         std::nullopt,
         {},
         {},
         [](const Texts& t, AngleUnit, Working* working) {
             return Shown(TargetHeartRange(t[0], t[1], working));
         },
         CheckHeartRange},
    };
    return calculators;
}

// The failure of a text that its reading rejects, with the message naming the text.
std::optional<Outcome> ReadingFailure(Reading reading, const std::string& text, AngleUnit unit) {
    try {
        switch (reading) {
        case Reading::Single:
            (void)RoundToSingle(TextToReal(text));
            break;
        case Reading::Angle:
            (void)RoundToSingle(
                TextToReal(unit == AngleUnit::Degrees ? NumberOfDegreesText(text) : text));
            break;
        case Reading::Integer:
            (void)TextToInteger(text);
            break;
        case Reading::Variant:
            (void)VariantTextToDouble(text);
            break;
        case Reading::Kind:
            break;
        }
    } catch (const EConvertError&) {
        return Failure("EConvertError", reading == Reading::Integer ? NotAnIntegerMessage(text)
                                                                    : NotARealMessage(text));
    } catch (const EOverflow&) {
        return Failure("EOverflow", FixedMessage("EOverflow"));
    } catch (const EVariantError&) {
        return Failure("EVariantError", FixedMessage("EVariantError"));
    }
    return std::nullopt;
}

// What the texts alone decide, taken in the calculator's order: the first text that fails its
// reading, or the notice for a kind text that names no kind.
std::optional<Outcome> DecidedByTexts(const Calculator& calculator, const Texts& texts,
                                      AngleUnit unit) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Reading reading = calculator.readings[i];
        if (reading == Reading::Kind) {
            if (texts[i] != kArithmetic && texts[i] != kGeometric) {
                return Shown(*calculator.notice);
            }
        } else if (auto failure = ReadingFailure(reading, texts[i], unit)) {
            return failure;
        }
    }
    return std::nullopt;
}

bool Contains(const std::vector<std::string_view>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void CheckOutcome(const Calculator& calculator, const Texts& texts, AngleUnit unit,
                  const Outcome& outcome) {
    const std::string what = std::string(calculator.name) + ": " + Describe(outcome);
    for (const std::string& report : Reports()) {
        Expect(Contains(calculator.reports, report), what + " after the report " + report);
    }
    if (const auto decided = DecidedByTexts(calculator, texts, unit)) {
        Expect(outcome == *decided, what + " instead of " + Describe(*decided));
        Expect(Reports().empty(), what + " after a report");
        return;
    }
    const bool hasKind = std::find(calculator.readings.begin(), calculator.readings.end(),
                                   Reading::Kind) != calculator.readings.end();
    switch (outcome.kind) {
    case Outcome::Kind::Notice:
        Expect(calculator.notice && !hasKind && outcome == Shown(*calculator.notice), what);
        return;
    case Outcome::Kind::Failure:
        Expect(Contains(calculator.failures, outcome.fields[0]) &&
                   outcome.fields[1] == FixedMessage(outcome.fields[0]),
               what);
        break;
    case Outcome::Kind::Result:
        Expect(outcome.fields.size() == calculator.resultCount, what + ": the wrong count");
        break;
    }
    calculator.check(texts, unit, outcome);
}

struct CalculatorInput {
    const Calculator* calculator;
    char separator;
    AngleUnit unit;
    Texts texts;
};

constexpr std::string_view kDegreesMark = "°";

CalculatorInput Decode(std::string_view input) {
    const std::string_view firstLine = input.substr(0, input.find('\n'));
    input.remove_prefix(std::min(input.size(), firstLine.size() + 1));
    const std::vector<Calculator>& calculators = Calculators();
    std::string_view name = firstLine;
    const bool degrees = name.ends_with(kDegreesMark);
    if (degrees) {
        name.remove_suffix(kDegreesMark.size());
    }
    const bool comma = name.ends_with(',');
    if (comma) {
        name.remove_suffix(1);
    }
    auto named = std::find_if(calculators.begin(), calculators.end(),
                              [&](const Calculator& c) { return c.name == name; });
    if (named == calculators.end()) {
        std::size_t byteSum = 0;
        for (const char c : firstLine) {
            byteSum += static_cast<unsigned char>(c);
        }
        named = calculators.begin() + static_cast<std::ptrdiff_t>(byteSum % calculators.size());
    }
    CalculatorInput decoded{
        &*named, comma ? ',' : '.', degrees ? AngleUnit::Degrees : AngleUnit::Radians, {}};
    while (decoded.texts.size() < named->readings.size()) {
        const std::string_view line = input.substr(0, input.find('\n'));
        decoded.texts.emplace_back(line);
        input.remove_prefix(std::min(input.size(), line.size() + 1));
    }
    return decoded;
}

// The calculation again with its working recorded: the same outcome and the same reports, since
// recording never changes a result, and a working of at least one line.
void CheckWorking(const CalculatorInput& input, const Outcome& outcome) {
    const std::vector<std::string> reports = Reports();
    StartInput(input.separator);
    Working working;
    const Outcome recorded =
        Capture([&] { return input.calculator->run(input.texts, input.unit, &working); });
    Expect(recorded == outcome && Reports() == reports,
           std::string(input.calculator->name) + " with its working: " + Describe(recorded) +
               " instead of " + Describe(outcome));
    if (outcome.kind == Outcome::Kind::Failure) {
        working.failure = outcome.fields[1];
    }
    Expect(!WorkingLines(working).empty(), std::string(input.calculator->name) + ": no working");
}

void CheckCalculator(const std::uint8_t* data, std::size_t size) {
    const CalculatorInput input = Decode({reinterpret_cast<const char*>(data), size});
    StartInput(input.separator);
    const Outcome outcome =
        Capture([&] { return input.calculator->run(input.texts, input.unit, nullptr); });
    CheckOutcome(*input.calculator, input.texts, input.unit, outcome);
    CheckWorking(input, outcome);
}

} // namespace

} // namespace halvorix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    halvorix::fuzz::CheckCalculator(data, size);
    return 0;
}
