// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_text.h"

namespace halvorix {

std::string SpokenText(std::string_view line) {
    return std::string(line);
}

} // namespace halvorix
