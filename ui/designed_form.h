#pragma once

class QLabel;
class QString;
class QWidget;

namespace halvorix::ui {

// Completes a window built from its designed form with what the form data names but cannot hold
// itself: fonts at their designed pixel heights, the program's pictures, labels sized to their
// texts, and the window's designed place on the screen.
void FinishDesignedForm(QWidget* window);

// Writes a result into a label that sizes itself to its text: its left edge stays where it is.
void SetLabelText(QLabel* label, const QString& text);

} // namespace halvorix::ui
