// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class QEvent;
class QObject;
class QWidget;

namespace halvorix::ui {

// Completes a window built from its designed form with what the form data names but cannot hold
// itself: fonts at their designed pixel heights, labels sized to their texts (when a label is
// shown), a page on button face, Enter and keypad Enter pressing the focused button as Space
// does, and the window's designed place on the screen.
void FinishDesignedForm(QWidget* window);

// While it lives, every font a form sets in points becomes its designed pixel height at once, as
// FinishDesignedForm would make it later. A form sets a control's font before it makes the
// control's children, so they take the final font when they are made, and the text boxes lay
// out their texts once rather than again for each change of font on the way.
class DesignedFontsAsSet {
public:
    DesignedFontsAsSet();
    ~DesignedFontsAsSet();
    DesignedFontsAsSet(const DesignedFontsAsSet&) = delete;
    DesignedFontsAsSet& operator=(const DesignedFontsAsSet&) = delete;

private:
    std::unique_ptr<QObject> m_filter;
};

// Runs the work once, just before the widget is first shown: what only sets how a control looks
// costs nothing at start while the control's page is hidden.
void WhenFirstShown(QWidget* widget, std::function<void()> work);

// Whether the event is a press of Enter or keypad Enter without a modifier and not the repeat of
// a key held down: the key that presses a focused button and runs a box's calculator.
bool IsEnterKey(const QEvent* event);

} // namespace halvorix::ui
