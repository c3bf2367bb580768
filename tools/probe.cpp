// halvorix-probe: a batch front end of the calculation core for tests and benchmarks.
//
// Reads one case a line from standard input: the operation name and its texts, separated by
// TABs, with the escapes \t, \n and \\ inside a field. Writes for each case the math-error
// reports ("report<TAB>text") and then one outcome line: "ok<TAB>texts...",
// "notice<TAB>text<TAB>caption", "raise<TAB>class<TAB>message", or "error<TAB>why" for an
// unknown operation or a wrong count of texts. Blank lines and lines starting with # are skipped.
// Option: --separator C sets the decimal separator.

#include "core/ambiguous_case.h"
#include "core/distance_factor.h"
#include "core/errors.h"
#include "core/heart_range.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "core/quadratic.h"
#include "core/sequence.h"
#include "core/triangle.h"

#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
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
        {"AngleFromSides", 3, [](const Texts& t) { return Ok(AngleFromSides(t[0], t[1], t[2])); }},
        {"SideFromSidesAndAngle", 3,
         [](const Texts& t) { return Ok(SideFromSidesAndAngle(t[0], t[1], t[2])); }},
        {"AreaFromSidesAndAngle", 3,
         [](const Texts& t) { return Ok(AreaFromSidesAndAngle(t[0], t[1], t[2])); }},
        {"AmbiguousCaseSides", 3,
         [](const Texts& t) { return Ok(AmbiguousCaseSides(t[0], t[1], t[2])); }},
        {"SolveQuadratic", 3, [](const Texts& t) { return Ok(SolveQuadratic(t[0], t[1], t[2])); }},
        {"PointDistance", 4,
         [](const Texts& t) { return Ok(PointDistance(t[0], t[1], t[2], t[3])); }},
        {"GreatestCommonFactor", 2,
         [](const Texts& t) { return Ok(GreatestCommonFactor(t[0], t[1])); }},
        {"NthTerm", 4, [](const Texts& t) { return Ok(NthTerm(t[0], t[1], t[2], t[3])); }},
        {"SequenceStep", 3, [](const Texts& t) { return Ok(SequenceStep(t[0], t[1], t[2])); }},
        {"TargetHeartRange", 2, [](const Texts& t) { return Ok(TargetHeartRange(t[0], t[1])); }},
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

void Print(const Outcome& fields) {
    std::string line;
    for (const std::string& field : fields) {
        line += (line.empty() ? "" : "\t") + Escape(field);
    }
    std::cout << line << std::endl; // flushed: a driver may wait for each answer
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

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--separator") == 0 && i + 1 < argc &&
            std::strlen(argv[i + 1]) == 1) {
            halvorix::SetDecimalSeparator(argv[++i][0]);
        } else {
            std::cerr << "usage: halvorix-probe [--separator C] < cases\n";
            return 2;
        }
    }
    halvorix::ResetFloatingPointEnvironment();
    halvorix::SetMathErrorHook([](const std::string& text) { Print({"report", text}); });

    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        Print(Run(SplitFields(line)));
    }
    return 0;
}
