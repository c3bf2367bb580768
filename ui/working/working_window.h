// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QPushButton;
class QSaveFile;

namespace Ui {
class WorkingWindow;
}

namespace halvorix::ui {

class WorkingLog;
class WorkingStepsModel;

// Where the Working window of the size, which may be narrowed or lowered to the minimum size, goes
// beside its owner's frame on the screen: right of the owner where the screen has room, else left
// of it; else in the wider of the two strips beside the owner, narrowed to fit it; else where it
// covers none of the owner's controls (each a rectangle on the screen) at the screen's right
// edge or below the owner; and where the screen has room for none of those, at the screen's right
// edge beside the owner's top.
QRect PlaceBeside(const QRect& ownerFrame, const QList<QRect>& ownerControls, const QSize& size,
                  const QSize& minimum, const QRect& screen);

// The folder "Save As…" first offers: the student's documents folder, or the home folder where
// there is no documents folder.
QString FirstSaveFolder();

// The Working window: the working of every calculation of the run as a read-only list of steps,
// one entry after the other with its heading first, and Copy, "Save As…", "Print…" and Clear. A
// top-level window of its own beside its owner, the main window, that follows the log as it grows.
// It never takes the keyboard focus from the window the student works in: showing it and adding an
// entry leave the focus where it is; the student switches to it as to any window.
class WorkingWindow : public QWidget {
    Q_OBJECT

public:
    WorkingWindow(WorkingLog& log, QWidget* owner);
    ~WorkingWindow() override;

    // Shows the window, or brings it to the front, where it was last closed, or beside its owner
    // the first time.
    void Present();
    // Scrolls to the entry at the position in the log and selects its steps, the current step its
    // heading, so that Copy copies that entry.
    void ShowEntry(qsizetype position);

    // Copies the selected steps, one blank line between two entries, or the whole working when
    // nothing is selected.
    void Copy() const;
    // Writes the whole working as UTF-8 text into the file; a file that cannot be written raises
    // a failure naming it and why, and an existing file stays as it was.
    void SaveTo(const QString& fileName) const;
    // Writes the whole working into the file, which its caller opened for writing, and commits it
    // in place of the file it names; a failure names the file and why, and an existing file stays
    // as it was.
    void WriteAndCommit(QSaveFile& file) const;

signals:
    // The window was closed, by the student or as the program ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CopyButtonClick();
    void SaveButtonClick();
    void PrintButtonClick();
    void ClearButtonClick();
    void EscapeKey();

    void ShowFrom(qsizetype position);
    void ScrollToHeading(int row);
    void EnableButtons();
    QList<QPushButton*> Buttons() const;
    QList<QStringList> Entries() const;
    QList<QStringList> Selection() const;
    QString WholeText() const;
    void PlaceBesideOwner();

    // The designed form, by pointer so that users of the window need none of uic's output.
    std::unique_ptr<Ui::WorkingWindow> ui;
    WorkingLog& m_log;
    // The steps the list shows, owned by the window.
    WorkingStepsModel* m_steps;
    // Where "Save As…" offers to save: the last file saved, or a first name in the documents
    // folder.
    QString m_saveName;
};

} // namespace halvorix::ui
