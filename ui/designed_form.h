// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace halvorix::ui {

// Completes a window built from its designed form with what the form data names but cannot hold
// itself: fonts at their designed pixel heights, labels sized to their texts and the program's
// pictures (both done when a control is shown, a picture at the screen's device pixel ratio), a
// page on button face, Enter and keypad Enter pressing the focused button as Space does, and the
// window's designed place on the screen.
void FinishDesignedForm(QWidget* window);

} // namespace halvorix::ui
