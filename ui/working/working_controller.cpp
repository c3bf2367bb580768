// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/working/working_controller.h"

#include "ui/shell/guard.h"
#include "ui/shell/settings.h"
#include "ui/working/working_window.h"

#include <QAction>
#include <QEvent>

#include <utility>

namespace halvorix::ui {

WorkingController::WorkingController(QWidget* mainWindow, QAction* item)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_item(item) {
    m_openWithMainWindow = KeptWorkingOpen();
    m_item->setChecked(m_openWithMainWindow);
    m_mainWindow->installEventFilter(this);
    ConnectGuarded(m_item, &QAction::toggled, this, &WorkingController::ItemToggled);
}

qsizetype WorkingController::Add(std::vector<std::string> lines) {
    return m_log.Append(std::move(lines));
}

// Checking the item opens a closed window and keeps it open; Open brings an open one to the front.
void WorkingController::ShowEntry(qsizetype number) {
    m_item->setChecked(true);
    Open();
    const qsizetype position = m_log.PositionOf(number);
    if (position >= 0) {
        m_window->ShowEntry(position);
    }
}

// Watches the main window only.
bool WorkingController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && m_openWithMainWindow) {
        m_openWithMainWindow = false;
        RunGuarded([this] { Open(); });
    } else if (event->type() == QEvent::Close) {
        m_programEnding = true;
    }
    return QObject::eventFilter(watched, event);
}

void WorkingController::ItemToggled(bool checked) {
    if (checked) {
        Open();
        KeepWorkingOpen(true);
    } else if (m_window != nullptr && m_window->isVisible()) {
        m_window->close();
    }
}

// Made on first opening; the item's key works in the window as well, so that F9 closes it there.
void WorkingController::Open() {
    if (m_window == nullptr) {
        m_window = new WorkingWindow(m_log, m_mainWindow);
        m_window->addAction(m_item);
        ConnectGuarded(m_window, &WorkingWindow::Closed, this, &WorkingController::WindowClosed);
    }
    m_window->Present();
}

// Closed by the student: the item is unchecked and the window starts closed next time. Closed as
// the program ends: it opens again at the next start.
void WorkingController::WindowClosed() {
    if (m_programEnding) {
        return;
    }
    m_item->setChecked(false);
    KeepWorkingOpen(false);
}

} // namespace halvorix::ui
