// SPDX-License-Identifier: GPL-3.0-or-later
// The one stripper of directional formatting characters, which the working and the error box use.
#include "core/directional_formatting.h"

#include <gtest/gtest.h>

#include <string>

namespace halvorix {
namespace {

struct StrippedCase {
    const char* name;
    const char* text;
    const char* shown;
};

class DirectionalFormatting : public ::testing::TestWithParam<StrippedCase> {};

TEST_P(DirectionalFormatting, TakenOutAndNothingElse) {
    const StrippedCase& row = GetParam();
    EXPECT_EQ(WithoutDirectionalFormatting(row.text), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Text, DirectionalFormatting,
    ::testing::Values(
        StrippedCase{"every_one_of_them",
                     "\u200E\u200F\u061C\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069x",
                     "x"},
        StrippedCase{"an_isolate_closed_then_an_override", "\u2069\u202Eabc", "abc"},
        StrippedCase{"the_same_one_twice_in_a_row", "1\u202E\u202E2", "12"},
        StrippedCase{"right_to_left_letters_kept", "\u2069\u05E9\u05DC\u05D5\u05DD",
                     "\u05E9\u05DC\u05D5\u05DD"},
        StrippedCase{"other_invisible_characters_kept", "a\u200Db\u2060c\u206Ad",
                     "a\u200Db\u2060c\u206Ad"},
        StrippedCase{"nothing_to_take_out", "'12abc' is not a valid floating point value",
                     "'12abc' is not a valid floating point value"},
        StrippedCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace halvorix
