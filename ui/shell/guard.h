// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numeric.h"
#include "ui/shell/message_boxes.h"

#include <QObject>

#include <exception>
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

// Runs a calculation that no click asked for, as a change of unit does, without any box: the
// calculation is handed the reports to add to, and this tells whether it ended with no report
// and no failure. After a failure the floating-point environment is reset, as the error box does,
// so that the next click starts clean.
template <typename Calculation> bool RunWithoutBoxes(Calculation&& calculation) {
    MathErrorReports reports;
    try {
        std::forward<Calculation>(calculation)(reports);
    } catch (const std::exception&) {
        ResetFloatingPointEnvironment();
        return false;
    }
    return reports.empty();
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
