// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numeric.h"
#include "ui/shell/message_boxes.h"

#include <QObject>

#include <concepts>
#include <exception>
#include <utility>

namespace halvorix::ui {

// Runs one event handler so that nothing unwinds into Qt's frames: a failure that leaves the
// handler is shown in the error box, and the event loop goes on with the next event. A failure is
// any standard exception: the core's Exception and its kinds, and what the standard library and
// the windows raise, such as a file that cannot be saved. What is thrown outside that family is
// no failure of the program's and ends it.
template <typename Handler> void RunGuarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

// Runs the program's start-up steps, which end with the event loop, with the handlers' catch
// policy: a failure that escapes them is shown in the error box, and the program ends. The exit
// code is always 0.
template <typename StartUp> int RunGuardedStartUp(StartUp&& startUp) noexcept {
    RunGuarded(std::forward<StartUp>(startUp));
    return 0;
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

// A handler of a signal that runs guarded. Qt calls a connected functor with as many of the
// signal's first arguments as it takes, so this one takes exactly those its handler takes.
template <typename Handler> class GuardedHandler {
public:
    explicit GuardedHandler(Handler handler) : m_handler(std::move(handler)) {}

    template <typename... Arguments>
    requires std::invocable<const Handler&, const Arguments&...>
    void operator()(const Arguments&... arguments) const {
        RunGuarded([&] { m_handler(arguments...); });
    }

private:
    Handler m_handler;
};

// Binds a signal to a handler, a lambda or another callable, run guarded while the context
// object lives. Every connection of the program goes through here or through the method form
// below, so that no handler's failure unwinds into Qt's frames.
template <typename Sender, typename Signal, typename Handler>
void ConnectGuarded(Sender* sender, Signal signal, const QObject* context, Handler handler) {
    QObject::connect(sender, signal, context, GuardedHandler<Handler>(std::move(handler)));
}

// Binds a signal to a handler method of the receiver, run guarded while the receiver lives.
template <typename Sender, typename Signal, typename Receiver, typename... Arguments>
void ConnectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                    void (Receiver::*handler)(Arguments...)) {
    ConnectGuarded(sender, signal, receiver, [receiver, handler](Arguments... arguments) {
        (receiver->*handler)(arguments...);
    });
}

} // namespace halvorix::ui
