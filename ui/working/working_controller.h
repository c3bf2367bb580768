// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/working/working_log.h"

#include <QObject>

#include <string>
#include <vector>

class QAction;
class QWidget;

namespace halvorix::ui {

class WorkingWindow;

// The working of this run and the window that shows it. The log is kept from the first
// calculation whether the window is open or not; the window is made only when the student first
// opens it by the item, so nothing of it costs time at start unless it was left open. Whether it
// is open is kept for the next start at once; as the program ends it stays as it is.
class WorkingController : public QObject {
    Q_OBJECT

public:
    // The item, the main window's View > Working, checkable, opens and closes the window; a window
    // left open opens again with the main window. Its key is F9, which shows and hides a side view
    // in desktop programs (the side pane of GNOME's and KDE's file managers) and which no standard
    // key of Qt's key tables, on any desktop, uses; a box or a list lets it through, so it works
    // while the student types.
    WorkingController(QWidget* mainWindow, QAction* item);

    // Adds the working of a calculation, its lines as the core writes them, and returns the
    // entry's number for ShowEntry.
    qsizetype Add(std::vector<std::string> lines);
    // Opens the window at the entry with the number; at its end when the entry has been cleared.
    void ShowEntry(qsizetype number);

    const WorkingLog& log() const { return m_log; }
    // Null until the window is first opened.
    WorkingWindow* window() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ItemToggled(bool checked);
    void Open();
    void WindowClosed();

    QWidget* m_mainWindow;
    QAction* m_item;
    WorkingLog m_log;
    // Owned by the main window.
    WorkingWindow* m_window = nullptr;
    // The window was left open: it opens when the main window first shows.
    bool m_openWithMainWindow = false;
    // The main window is closing, which ends the program and closes every window.
    bool m_programEnding = false;
};

} // namespace halvorix::ui
