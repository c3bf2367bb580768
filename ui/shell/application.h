// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace halvorix::ui {

// The name of the running application as a whole: its task-bar entry and the error box's caption.
inline constexpr char kApplicationTitle[] = "Brenvale Halvorix V. 3.0";

// Everything the program sets before its first window: the application title and icon, font
// substitutes and the floating-point environment. The main window reads the decimal separator of
// the user's locale as it is made.
void PrepareApplication();

// Runs the start-up steps, which end with the event loop. A failure of the program's own kind
// that escapes them is shown in the error box. The exit code is always 0.
int RunGuardedStartUp(const std::function<void()>& startUp);

} // namespace halvorix::ui
