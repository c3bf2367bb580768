// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace halvorix {

// A text, in UTF-8, without Unicode's directional formatting characters: the marks (U+200E,
// U+200F, U+061C), the embeddings and overrides with the character that ends them (U+202A to
// U+202E), and the isolates (U+2066 to U+2069). A typed text quoted in a line of the working or in
// the error box could carry one, which would lay the rest of the line out in another direction.
std::string WithoutDirectionalFormatting(std::string text);

} // namespace halvorix
