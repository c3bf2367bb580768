// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace halvorix {

// A line of the working as a screen reader should say it: every sign, index, exponent and
// fraction in words a speech synthesizer reads right.
std::string SpokenText(std::string_view line);

} // namespace halvorix
