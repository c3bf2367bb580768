// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs the fuzz targets found, kept as plain tests so that each stays fixed.

#include "core/errors.h"
#include "core/number_text.h"
#include "tests/support/outcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace halvorix {
namespace {

using support::Failure;

struct QuotedTextCase {
    const char* name;
    std::string text;
};

void PrintTo(const QuotedTextCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class MessageQuotesWholeText : public ::testing::TestWithParam<QuotedTextCase> {};

// A text is quoted in its failure message exactly as passed in, whatever bytes it holds: a NUL
// byte inside it must not cut the message short.
TEST_P(MessageQuotesWholeText, RealReader) {
    const std::string& text = GetParam().text;
    EXPECT_EQ(Failure([&] { (void)TextToReal(text, '.'); }),
              "EConvertError: '" + text + "' is not a valid floating point value");
}

TEST_P(MessageQuotesWholeText, IntegerReader) {
    const std::string& text = GetParam().text;
    EXPECT_EQ(Failure([&] { (void)TextToInteger(text); }),
              "EConvertError: '" + text + "' is not a valid integer value");
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Readers, MessageQuotesWholeText,
                         ::testing::Values(QuotedTextCase{"nul_inside", "3\0.1"s},
                                           QuotedTextCase{"nul_first", "\0G"s},
                                           QuotedTextCase{"nul_last", "12\0"s}),
                         [](const ::testing::TestParamInfo<QuotedTextCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace halvorix
