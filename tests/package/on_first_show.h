// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hook of the package check's generic plugins: an object, owned by the application as a
// generic plugin's object is, that acts once on the program's first top-level window, after that
// window has been shown and its expose event handled, as the first input from outside (a click
// of the student's, a close request of the window system) would come.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <functional>
#include <utility>

class OnFirstShow : public QObject {
public:
    explicit OnFirstShow(std::function<void(QWindow*)> act) : m_act(std::move(act)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const window = qobject_cast<QWindow*>(watched);
        if (window != nullptr && event->type() == QEvent::Expose && window->isTopLevel() &&
            window->type() == Qt::Window && window->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                window, [window, act = m_act] { act(window); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void(QWindow*)> m_act;
};
