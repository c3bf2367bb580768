// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace halvorix::ui {

// The name of the running application as a whole: its task-bar entry and the error box's caption.
inline constexpr char kApplicationTitle[] = "Brenvale Halvorix V. 3.0";

// Everything the program sets before its first window: the application title and icon, font
// substitutes, the floating-point environment, the decimal separator of the user's locale and
// the math error box as the math functions' report hook.
void PrepareApplication();

// Runs the start-up steps, which end with the event loop. A failure of the program's own kind
// that escapes them is shown in the error box. The exit code is always 0.
int RunGuardedStartUp(const std::function<void()>& startUp);

} // namespace halvorix::ui
