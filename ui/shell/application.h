// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace halvorix::ui {

// The name of the running application as a whole: its task-bar entry and the error box's caption.
inline constexpr char kApplicationTitle[] = "Brenvale Halvorix V. " HALVORIX_VERSION;

// Everything the program sets before its first window: the application title and icon, font
// substitutes and the floating-point environment. The main window reads the decimal separator of
// the user's locale as it is made.
void PrepareApplication();

} // namespace halvorix::ui
