// SPDX-License-Identifier: GPL-3.0-or-later
// halvorix-probe: a batch front end of the calculation core for tests and benchmarks.
//
// Reads one case a line from standard input: the operation name and its texts, separated by
// TABs, with the escapes \t, \n and \\ inside a field. Writes for each case the math-error
// reports ("report<TAB>text") and then one outcome line: "ok<TAB>texts...",
// "notice<TAB>text<TAB>caption", "raise<TAB>class<TAB>message", or "error<TAB>why" for an
// unknown operation or a wrong count of texts. Blank lines and lines starting with # are skipped.
// Options: --separator C sets the decimal separator, --angles degrees (or radians, the default)
// the unit the triangle calculators read and show angles in: in degrees an angle result is
// printed as the window shows it, with its degree sign ("36.8698959350586°"). --working prints the
// working of each calculation that records one, a line at a time as "working<TAB>line", after the
// reports and before the outcome, rendered by WorkingLines as the window shows it.
//
// With --check FILE it checks a golden case file instead: the probe's input with each expected
// answer line beside it, written as ">" and a TAB before the line. A "# separator: C" line sets
// the decimal separator for the cases after it, a "# angles: degrees" (or radians) line the
// angle unit, and a "# working: on" (or off) line whether the answers hold the working lines.
// Every case whose answer differs is printed with both answers, then "N passed, M failed"; the
// exit code is 0 only when none failed.

#include "core/ambiguous_case.h"
#include "core/distance_factor.h"
#include "core/errors.h"
#include "core/heart_range.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "core/quadratic.h"
#include "core/sequence.h"
#include "core/triangle.h"
#include "core/working.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using halvorix::Notice;
using halvorix::TextPair;
using Texts = std::vector<std::string>;
using Outcome = std::vector<std::string>; // the fields of the outcome line

Outcome Ok(const std::string& text) {
    return {"ok", text};
}
Outcome Ok(const TextPair& texts) {
    return {"ok", texts.first, texts.second};
}
Outcome Ok(const Notice& notice) {
    return {"notice", notice.text, notice.caption};
}

template <typename... Results> Outcome Ok(const std::variant<Results...>& result) {
    return std::visit([](const auto& value) { return Ok(value); }, result);
}

// The unit the triangle calculators read and show angles in.
halvorix::AngleUnit& Angles() {
    static halvorix::AngleUnit unit = halvorix::AngleUnit::Radians;
    return unit;
}

// The unit a name stands for, "radians" or "degrees".
std::optional<halvorix::AngleUnit> AngleUnitNamed(std::string_view name) {
    if (name == "radians") {
        return halvorix::AngleUnit::Radians;
    }
    if (name == "degrees") {
        return halvorix::AngleUnit::Degrees;
    }
    return std::nullopt;
}

// Whether the answers hold the working, and the working of the case being run: the calculators
// record into it when it is not null.
bool& ShowsWorking() {
    static bool shows = false;
    return shows;
}

halvorix::Working*& Recording() {
    static halvorix::Working* working = nullptr;
    return working;
}

struct Operation {
    std::string_view name;
    std::size_t textCount;
    std::function<Outcome(const Texts&)> run;
};

const std::vector<Operation>& Operations() {
    using namespace halvorix;
    static const std::vector<Operation> operations = {
        {"Single", 1, [](const Texts& t) { return Ok(RealToText(ReadSingle(t[0]))); }},
        {"Double", 1,
         [](const Texts& t) { return Ok(RealToText(RoundToDouble(TextToReal(t[0])))); }},
        {"Integer", 1, [](const Texts& t) { return Ok(IntegerToText(TextToInteger(t[0]))); }},
        {"AngleFromSides", 3,
         [](const Texts& t) {
             return Ok(AngleFromSides(t[0], t[1], t[2], Angles(), Recording()));
         }},
        {"SideFromSidesAndAngle", 3,
         [](const Texts& t) {
             return Ok(SideFromSidesAndAngle(t[0], t[1], t[2], Angles(), Recording()));
         }},
        {"AreaFromSidesAndAngle", 3,
         [](const Texts& t) {
             return Ok(AreaFromSidesAndAngle(t[0], t[1], t[2], Angles(), Recording()));
         }},
        {"AmbiguousCaseSides", 3,
         [](const Texts& t) {
             return Ok(AmbiguousCaseSides(t[0], t[1], t[2], Angles(), Recording()));
         }},
        {"SolveQuadratic", 3,
         [](const Texts& t) { return Ok(SolveQuadratic(t[0], t[1], t[2], Recording())); }},
        {"PointDistance", 4,
         [](const Texts& t) { return Ok(PointDistance(t[0], t[1], t[2], t[3], Recording())); }},
        {"GreatestCommonFactor", 2,
         [](const Texts& t) { return Ok(GreatestCommonFactor(t[0], t[1], Recording())); }},
        {"NthTerm", 4,
         [](const Texts& t) { return Ok(NthTerm(t[0], t[1], t[2], t[3], Recording())); }},
        {"SequenceStep", 3,
         [](const Texts& t) { return Ok(SequenceStep(t[0], t[1], t[2], Recording())); }},
        {"TargetHeartRange", 2,
         [](const Texts& t) { return Ok(TargetHeartRange(t[0], t[1], Recording())); }},
    };
    return operations;
}

std::string Unescape(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            const char next = field[++i];
            text += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            text += field[i];
        }
    }
    return text;
}

std::string Escape(std::string_view text) {
    std::string field;
    for (const char c : text) {
        field += c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\\' ? "\\\\" : std::string(1, c);
    }
    return field;
}

Texts SplitFields(std::string_view line) {
    Texts fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        fields.push_back(Unescape(line.substr(start, tab - start)));
        start = tab + 1;
    }
    fields.push_back(Unescape(line.substr(start)));
    return fields;
}

std::string Line(const Outcome& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += '\t';
        }
        line += Escape(fields[i]);
    }
    return line;
}

Outcome Run(const Texts& fields) {
    for (const Operation& operation : Operations()) {
        if (operation.name != fields[0]) {
            continue;
        }
        const Texts texts(fields.begin() + 1, fields.end());
        if (texts.size() != operation.textCount) {
            return {"error", std::string(operation.name) + " takes " +
                                 std::to_string(operation.textCount) + " texts, not " +
                                 std::to_string(texts.size())};
        }
        try {
            return operation.run(texts);
        } catch (const halvorix::Exception& failure) {
            halvorix::ResetFloatingPointEnvironment();
            return {"raise", failure.className(), failure.message()};
        }
    }
    return {"error", "unknown operation " + fields[0]};
}

using Answer = std::vector<std::string>; // its lines, without the line ends

// The math-error reports of the case being run, in the order the calculation made them.
Answer& Reports() {
    static Answer reports;
    return reports;
}

// The reports, the working lines when the answers hold them, then the outcome line. A failure
// is handed to the working as the window hands it, by its message.
Answer AnswerCase(std::string_view line) {
    Reports().clear();
    halvorix::Working working;
    Recording() = ShowsWorking() ? &working : nullptr;
    const Outcome outcome = Run(SplitFields(line));
    Recording() = nullptr;
    if (outcome[0] == "raise") {
        working.failure = outcome[2];
    }
    Answer answer = Reports();
    if (ShowsWorking()) {
        for (const std::string& workingLine : halvorix::WorkingLines(working)) {
            answer.push_back(Line({"working", workingLine}));
        }
    }
    answer.push_back(Line(outcome));
    return answer;
}

bool IsSkipped(std::string_view line) {
    return line.empty() || line[0] == '#';
}

int AnswerStandardInput() {
    std::string line;
    while (std::getline(std::cin, line)) {
        if (IsSkipped(line)) {
            continue;
        }
        for (const std::string& answerLine : AnswerCase(line)) {
            std::cout << answerLine << '\n';
        }
        std::cout.flush(); // a driver may wait for each answer
    }
    return 0;
}

// One case of a golden case file: its input line, where it stands, and the answer it expects.
struct GoldenCase {
    std::string input;
    int lineNumber;
    Answer expected;
};

constexpr std::string_view kExpectedMark = ">\t";
constexpr std::string_view kSeparatorDirective = "# separator: ";
constexpr std::string_view kAnglesDirective = "# angles: ";
constexpr std::string_view kWorkingDirective = "# working: ";

void PrintMismatch(const std::string& fileName, const GoldenCase& golden, const Answer& actual) {
    std::cout << fileName << ':' << golden.lineNumber << ": " << golden.input << '\n';
    for (const std::string& line : golden.expected) {
        std::cout << "  expected: " << line << '\n';
    }
    for (const std::string& line : actual) {
        std::cout << "  actual:   " << line << '\n';
    }
}

class CaseFileCheck {
public:
    explicit CaseFileCheck(std::string fileName) : m_fileName(std::move(fileName)) {}

    // Takes the file's next line: an expected answer line joins the case above it, a directive
    // takes effect, and any other line to run ends the case above it.
    void Take(const std::string& line, int lineNumber) {
        if (line.starts_with(kExpectedMark)) {
            if (m_case) {
                m_case->expected.push_back(line.substr(kExpectedMark.size()));
            } else {
                std::cout << m_fileName << ':' << lineNumber << ": an answer without a case\n";
                ++m_failed;
            }
            return;
        }
        Finish();
        if (line.starts_with(kSeparatorDirective) &&
            line.size() == kSeparatorDirective.size() + 1) {
            halvorix::SetDecimalSeparator(line.back());
        }
        if (line.starts_with(kAnglesDirective)) {
            TakeAngleUnit(line.substr(kAnglesDirective.size()), lineNumber);
        }
        if (line.starts_with(kWorkingDirective)) {
            TakeWorking(line.substr(kWorkingDirective.size()), lineNumber);
        }
        if (!IsSkipped(line)) {
            m_case = GoldenCase{line, lineNumber, {}};
        }
    }

    // Runs the last case, prints the count and says whether every case passed.
    bool Close() {
        Finish();
        std::cout << m_passed << " passed, " << m_failed << " failed\n";
        return m_failed == 0;
    }

private:
    void TakeAngleUnit(std::string_view name, int lineNumber) {
        if (const auto unit = AngleUnitNamed(name)) {
            Angles() = *unit;
        } else {
            std::cout << m_fileName << ':' << lineNumber << ": no angle unit named " << name
                      << '\n';
            ++m_failed;
        }
    }

    void TakeWorking(std::string_view choice, int lineNumber) {
        if (choice == "on" || choice == "off") {
            ShowsWorking() = choice == "on";
        } else {
            std::cout << m_fileName << ':' << lineNumber << ": working is on or off, not " << choice
                      << '\n';
            ++m_failed;
        }
    }

    void Finish() {
        if (!m_case) {
            return;
        }
        const Answer actual = AnswerCase(m_case->input);
        if (actual == m_case->expected) {
            ++m_passed;
        } else {
            PrintMismatch(m_fileName, *m_case, actual);
            ++m_failed;
        }
        m_case.reset();
    }

    std::string m_fileName;
    std::optional<GoldenCase> m_case;
    int m_passed = 0;
    int m_failed = 0;
};

int CheckCaseFile(const std::string& fileName) {
    std::ifstream file(fileName);
    if (!file) {
        std::cerr << "halvorix-probe: cannot read " << fileName << '\n';
        return 2;
    }
    CaseFileCheck check(fileName);
    std::string line;
    for (int lineNumber = 1; std::getline(file, line); ++lineNumber) {
        check.Take(line, lineNumber);
    }
    return check.Close() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string caseFile;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--separator") == 0 && i + 1 < argc &&
            std::strlen(argv[i + 1]) == 1) {
            halvorix::SetDecimalSeparator(argv[++i][0]);
        } else if (std::strcmp(argv[i], "--angles") == 0 && i + 1 < argc &&
                   AngleUnitNamed(argv[i + 1])) {
            Angles() = *AngleUnitNamed(argv[++i]);
        } else if (std::strcmp(argv[i], "--working") == 0) {
            ShowsWorking() = true;
        } else if (std::strcmp(argv[i], "--check") == 0 && i + 1 < argc) {
            caseFile = argv[++i];
        } else {
            std::cerr << "usage: halvorix-probe [--separator C] [--angles radians|degrees] "
                         "[--working] [--check FILE] < cases\n";
            return 2;
        }
    }
    halvorix::ResetFloatingPointEnvironment();
    halvorix::SetMathErrorHook([](const std::string& text) {
        Reports().push_back(Line({"report", text}));
    });
    return caseFile.empty() ? AnswerStandardInput() : CheckCaseFile(caseFile);
}
