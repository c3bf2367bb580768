// SPDX-License-Identifier: GPL-3.0-or-later
// A number's text taken apart as the core writes it, for whoever shows it shortened.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace halvorix {
namespace {

// Checks how NumberPartsOf splits a number's text into sign, whole digits, separator, fraction,
// exponent and unit, and which texts it refuses. Each row pairs a text and a decimal separator
// with the parts expected, or with nullopt for a refusal. The parameterized test runs once per
// row: it first settles whether there are parts at all, then compares them one by one and joined
// together.
struct PartsCase {
    const char* name;
    const char* text;
    // The separator handed to the call, which the text need not contain: "148" has none, and "1,5"
    // read with '.' is refused.
    char separator;
    std::optional<NumberTextParts> parts;
};

class NumberParts : public ::testing::TestWithParam<PartsCase> {};

// Each part as the text holds it, and written one after another they give the text back.
TEST_P(NumberParts, TakenApartAsWritten) {
    const PartsCase& row = GetParam();
    const std::optional<NumberTextParts> parts = NumberPartsOf(row.text, row.separator);
    // Has to be an ASSERT: going on after a mismatch would dereference an empty optional below.
    ASSERT_EQ(parts.has_value(), row.parts.has_value());
    // Both sides are empty here, so a refused text has nothing more to compare.
    if (!parts) {
        return;
    }
    EXPECT_EQ(parts->sign, row.parts->sign);
    EXPECT_EQ(parts->whole, row.parts->whole);
    // Empty when the text has no fraction, even though the row names a separator: "1E15" gives
    // "1", "", "" and "E15".
    EXPECT_EQ(parts->separator, row.parts->separator);
    EXPECT_EQ(parts->fraction, row.parts->fraction);
    // The exponent keeps its letter and its own minus, so "-3.62780992583817E-15" has the sign "-"
    // and the exponent "E-15".
    EXPECT_EQ(parts->exponent, row.parts->exponent);
    EXPECT_EQ(parts->unit, row.parts->unit);
    // Joining works without special cases because an absent part is an empty string: "-", "1",
    // ".", "5", "E-5" and "°" give "-1.5E-5°".
    EXPECT_EQ(parts->sign + parts->whole + parts->separator + parts->fraction + parts->exponent +
                  parts->unit,
              row.text);
}

// Accepted texts come first, then refused ones. The form is narrower than what TextToReal reads: a
// small "e" or a separator with no digit beside it is refused here. GoogleTest needs the row names
// unique and made of letters, digits and underscores, since they become test names.
INSTANTIATE_TEST_SUITE_P(
    NumberText, NumberParts,
    ::testing::Values(PartsCase{"plain_negative", "-5876675.084375", '.',
                                NumberTextParts{"-", "5876675", ".", "084375", "", ""}},
                      PartsCase{"whole_number", "148", '.',
                                NumberTextParts{"", "148", "", "", "", ""}},
                      PartsCase{"smallest_integer", "-2147483648", '.',
                                NumberTextParts{"-", "2147483648", "", "", "", ""}},
                      PartsCase{"below_one", "0.000123456789012", '.',
                                NumberTextParts{"", "0", ".", "000123456789012", "", ""}},
                      PartsCase{"exponent", "2.70000105411036E20", '.',
                                NumberTextParts{"", "2", ".", "70000105411036", "E20", ""}},
                      PartsCase{"negative_exponent", "-3.62780992583817E-15", '.',
                                NumberTextParts{"-", "3", ".", "62780992583817", "E-15", ""}},
                      PartsCase{"exponent_without_fraction", "1E15", '.',
                                NumberTextParts{"", "1", "", "", "E15", ""}},
                      PartsCase{"degrees", "36.8698959350586°", '.',
                                NumberTextParts{"", "36", ".", "8698959350586", "", "°"}},
                      PartsCase{"degrees_in_exponent_notation", "-1.5E-5°", '.',
                                NumberTextParts{"-", "1", ".", "5", "E-5", "°"}},
                      PartsCase{"decimal_comma", "1,43827664852142", ',',
                                NumberTextParts{"", "1", ",", "43827664852142", "", ""}},
                      PartsCase{"not_a_number", "NAN", '.', std::nullopt},
                      PartsCase{"infinite", "INF", '.', std::nullopt},
                      PartsCase{"no_side", "Negative Number", '.', std::nullopt},
                      PartsCase{"empty", "", '.', std::nullopt},
                      PartsCase{"sign_alone", "-", '.', std::nullopt},
                      PartsCase{"plus_sign", "+5", '.', std::nullopt},
                      PartsCase{"another_separator", "1,5", '.', std::nullopt},
                      PartsCase{"separator_without_digits_after", "1.", '.', std::nullopt},
                      PartsCase{"separator_without_digits_before", ".5", '.', std::nullopt},
                      PartsCase{"exponent_letter_alone", "1E", '.', std::nullopt},
                      PartsCase{"small_exponent_letter", "1e5", '.', std::nullopt},
                      PartsCase{"exponent_with_plus", "1E+5", '.', std::nullopt},
                      PartsCase{"two_degree_signs", "60°°", '.', std::nullopt},
                      PartsCase{"degree_sign_before_exponent", "1.5°E5", '.', std::nullopt},
                      PartsCase{"blank_after", "12 ", '.', std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace halvorix
