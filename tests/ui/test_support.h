// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/pictures/art.h"
#include "ui/shell/application.h"
#include "ui/shell/message_boxes.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListView;
class QTabWidget;
class QWidget;

namespace halvorix::ui {
class ProgramWindows;
class WorkingStepList;
} // namespace halvorix::ui

namespace halvorix::uitest {

// What a message box showed while it was up. Two boxes are equal when they read the same: the
// directional isolates that the error box sets around a quoted text are layout, not text.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
};
bool operator==(const SeenBox& a, const SeenBox& b);
// How QCOMPARE prints a box.
char* toString(const SeenBox& box);
// What a box shows.
SeenBox Seen(const QMessageBox* box);

// The boxes as the program shows them: the error box of a failure, a calculator's notice, the
// math error box, captioned with the running program's file name, and the settings box.
SeenBox FailureBox(const QString& text);
SeenBox NoticeBox(const QString& text, const QString& caption);
SeenBox MathErrorBox(const QString& text);
// The box that says a choice of angle unit cannot be kept: it leaves the program usable.
SeenBox ChoiceNotKeptBox();

// The text of a box without the directional isolates around a quoted text.
QString ReadableText(const QString& text);

// Records the program's modal boxes while it lives, through the functions that show them: each
// box is read as it was made to be shown, and the program goes on at once, as after a click on
// OK, with no box on the screen.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    const QList<SeenBox>& boxes() const { return m_boxes; }

private:
    QList<SeenBox> m_boxes;
    // Last, so that it ends before what it records into.
    ui::ModalBoxStandIn m_standIn;
};

// Watches for the program's message boxes on the screen while it lives: each box that comes up is
// recorded and dismissed with its OK button, the way a user would. A box runs its own event loop,
// so the watcher's timer fires inside it. While no watcher lives, a message box is unexpected.
class MessageBoxWatcher : public QObject {
    Q_OBJECT

public:
    MessageBoxWatcher();
    ~MessageBoxWatcher() override;
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;
    const QList<SeenBox>& boxes() const { return m_boxes; }
    static bool AnyWatching();

private:
    void DismissModalBox();

    QTimer m_timer;
    QList<SeenBox> m_boxes;
};

// While it lives, a message box that comes up while no MessageBoxWatcher expects one fails the
// running test at once, naming the box, and is dismissed, so that the run goes on instead of
// waiting for a click until the test's time is up.
class UnexpectedBoxGuard : public QObject {
    Q_OBJECT

public:
    UnexpectedBoxGuard();

private:
    void FailOnUnexpectedBox();

    QTimer m_timer;
};

// The set-up of every test program that works on the program's windows: the three windows are
// made as the program makes them and the main window is shown before the first test, and they
// are destroyed after the last. An UnexpectedBoxGuard watches from the first test to the last.
class ProgramWindowsTest : public QObject {
    Q_OBJECT

public:
    ProgramWindowsTest();
    ~ProgramWindowsTest() override;

protected slots:
    void initTestCase();
    void cleanupTestCase();

protected:
    // Ends the program's windows and makes them again, as a new start of the program does.
    void StartAgain();

private:
    std::unique_ptr<ui::ProgramWindows> m_windows;
    std::unique_ptr<UnexpectedBoxGuard> m_boxGuard;
};

// The control of a window by its object name; the test program stops when it is missing.
template <typename Control> Control* Find(const QWidget* window, const QString& name) {
    Control* control = window->findChild<Control*>(name);
    if (control == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return control;
}

// Replaces a box's text by typing, as a user does: select everything, then type. Characters
// beyond ASCII are typed too.
void TypeInto(QLineEdit* box, const QString& text);
// Types into the edit field of a drop-down list.
void TypeInto(QComboBox* list, const QString& text);
// Opens a drop-down list and clicks the item with the text.
void PickFromList(QComboBox* list, const QString& item);
void Click(QAbstractButton* button);
// Opens a menu of the menu bar and clicks one of its items, as a user does with the mouse.
void ChooseMenuItem(QWidget* window, const QString& menu, const QString& item);
// The main window's notebook of pages.
QTabWidget* Notebook();
// Clicks the notebook's tab of the page with the index.
void ClickTab(QTabWidget* notebook, int index);
// Makes the main window's page holding the control current by clicking its tab.
void ShowPageOf(const QWidget* control);
// Types each text of the (name, text) pairs into the main window's box or list of that name.
void TypeAll(const QStringList& namesAndTexts);

// What a control shows: a label's or button's text, a box's text, a drop-down list's current
// text or a group box's title. Any other control shows no text: an empty text.
QString ShownText(const QWidget* control);
// What the control of the name shows; the test program stops when it is of a kind that shows no
// text.
QString TextOf(const QWidget* window, const QString& name);
QStringList TextsOf(const QWidget* window, const QStringList& names);

// Texts the core wrote, the lines of a working or the results of a calculator, as the program
// shows them.
QStringList LinesOf(const std::vector<std::string>& lines);

// How a screen reader speaks the text of a step.
QString SpokenStep(const QString& step);

// The text of the Working window's step in the row.
QString StepText(const QListView* steps, int row);
// The working as the Working window's list shows it: each step a line, and a blank line where a
// gap stands above the heading of an entry after the first.
QString ShownWorking(const QListView* steps);
// The texts of the Working window's selected steps, in their order.
QStringList SelectedSteps(const ui::WorkingStepList* steps);

// Why a shown form of a result does not read as the result, or an empty text when it does. A
// number must keep its sign and its power of ten, show digits that begin its own, and mark with
// "…" that digits follow, only after every digit before its decimal separator; in exponent
// notation the exponent is its whole one. A text that is not a number must be shown whole.
QString MisreadingOf(const QString& shown, const QString& whole);

// The main window's notebook pages: the index of each and the caption on its tab.
struct NotebookPage {
    int index;
    const char* caption;
};
inline constexpr NotebookPage kNotebookPages[] = {
    {0, "Welcome"}, {1, "Triangle Trig"}, {2, "Ambiguious Case"},
    {3, "Aglebra"}, {4, "Sequences"},     {5, "Targe Heart Range"},
};
// Adds a row for the page to columns "index" (int) and "caption" (QString), tagged with its
// caption.
void AddPageRow(const NotebookPage& page);

// A picture's pixels as 32-bit ARGB, not premultiplied, whatever format it was drawn in.
QImage Pixels(const QPixmap& picture);

// The whole numbers from..to, both included.
struct Range {
    int from = 0;
    int to = 0;
};

// A broad class of colours, so that a check of a picture holds for any antialiasing: a colour has
// the tint when its hue, saturation and value (0 to 255) lie in the tint's ranges, and it is
// opaque where the tint must be.
struct Tint {
    // Hues in degrees, going round through 0 when from is above to (350..10 is reddish). A grey
    // has no hue, so it lies in no range; with no range any colour passes, grey or not.
    std::optional<Range> hue = std::nullopt;
    Range saturation{0, 255};
    Range value{0, 255};
    bool opaque = false;
};
bool HasTint(const QColor& colour, const Tint& tint);
// How many pixels of the region have the tint.
int CountTint(const QImage& pixels, const QRect& region, const Tint& tint);

// The start picture of the name ("large-logo"), or null when there is none.
const art::StartPicture* StartPictureNamed(const QString& name);

// Qt's offscreen platform unless the caller chose one.
void UseOffscreenPlatformUnlessSet();

// The user's configuration folder is one of its own while it lives, so that no test reads or
// writes the user's real settings file.
class TemporarySettings {
public:
    TemporarySettings();
    // The file the program keeps its settings in.
    static QString FileName();
    // Removes the settings file, or a folder in its place.
    static void Remove();
    // Puts a settings file with the contents in place, or a folder where the file belongs; with
    // neither there is no file. Whether it could.
    static bool Put(const QByteArray& contents, bool folder);

private:
    QTemporaryDir m_folder;
};

} // namespace halvorix::uitest

Q_DECLARE_METATYPE(halvorix::uitest::SeenBox)
Q_DECLARE_METATYPE(halvorix::uitest::Tint)

// The main of every UI test program: the platform, the application object, settings of the run's
// own and everything the program prepares before its first window, then the tests.
#define HALVORIX_UI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char* argv[]) {                                                             \
        halvorix::uitest::UseOffscreenPlatformUnlessSet();                                         \
        QApplication application(argc, argv);                                                      \
        const halvorix::uitest::TemporarySettings settings;                                        \
        halvorix::ui::PrepareApplication();                                                        \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
