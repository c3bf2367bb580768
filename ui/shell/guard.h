// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numeric.h"
#include "ui/shell/message_boxes.h"

#include <QObject>

#include <exception>
#include <string>
#include <utility>

namespace halvorix::ui {

// Runs one event handler so that nothing unwinds into Qt's frames: a failure that leaves the
// handler is shown in the error box, and the event loop goes on with the next event.
template <typename Handler> void RunGuarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

// Runs a calculation that no click asked for, as a change of unit does, without any box: tells
// whether it ended without a failure and without a report of the math functions. After a failure
// the floating-point environment is reset, as the error box does, so that the next click starts
// clean; the math error box is the reports' hook again afterwards.
template <typename Calculation> bool RunWithoutBoxes(Calculation&& calculation) {
    bool reported = false;
    SetMathErrorHook([&reported](const std::string&) { reported = true; });
    bool failed = false;
    try {
        std::forward<Calculation>(calculation)();
    } catch (const std::exception&) {
        ResetFloatingPointEnvironment();
        failed = true;
    }
    SetMathErrorHook(&ShowMathError);
    return !failed && !reported;
}

// Binds a signal to a handler method of a window; every binding of the program goes through here,
// so every handler runs guarded.
template <typename Sender, typename Signal, typename Window>
void ConnectGuarded(Sender* sender, Signal signal, Window* window, void (Window::*handler)()) {
    QObject::connect(sender, signal, window, [window, handler] {
        RunGuarded([window, handler] { (window->*handler)(); });
    });
}

} // namespace halvorix::ui
