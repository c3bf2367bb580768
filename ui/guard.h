// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/message_boxes.h"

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

// Binds a signal to a handler method of a window; every binding of the program goes through here,
// so every handler runs guarded.
template <typename Sender, typename Signal, typename Window>
void ConnectGuarded(Sender* sender, Signal signal, Window* window, void (Window::*handler)()) {
    QObject::connect(sender, signal, window, [window, handler] {
        RunGuarded([window, handler] { (window->*handler)(); });
    });
}

} // namespace halvorix::ui
