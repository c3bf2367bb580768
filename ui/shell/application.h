// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace halvorix::ui {

// The name of the running application as a whole: its task-bar entry and the error box's caption.
inline constexpr char kApplicationTitle[] = "Brenvale Halvorix V. " HALVORIX_VERSION;

// Everything the program sets before its first window: the application title and icon, font
// substitutes, the floating-point environment, the decimal separator of the user's locale and
// the math error box as the math functions' report hook.
void PrepareApplication();

} // namespace halvorix::ui
