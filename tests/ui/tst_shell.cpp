// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: start-up, the notebook's pages, the About and donation windows, and the
// ways the program ends.
#include "core/errors.h"
#include "core/number_text.h"
#include "tests/ui/test_support.h"
#include "ui/aboutform.h"
#include "ui/forms.h"
#include "ui/mainform.h"
#include "ui/regform.h"
#include "ui/working_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

using halvorix::ui::AboutForm;
using halvorix::ui::MainForm;
using halvorix::ui::RegForm;
using namespace halvorix::uitest;

namespace {

QTabWidget* Notebook() {
    return Find<QTabWidget>(MainForm, QStringLiteral("TabbedNotebook1"));
}

QPushButton* Button(const QWidget* window, const QString& name) {
    return Find<QPushButton>(window, name);
}

// A click that goes through the window system, as a real mouse click does: a window that a modal
// window blocks does not receive it.
void ClickThroughWindowSystem(QWidget* control) {
    QWidget* window = control->window();
    const QPoint centre = control->mapTo(window, control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Closes a window by its title bar's close box.
void CloseBox(QWidget* window) {
    window->windowHandle()->close();
}

// Runs the action once the event loop runs: for the things that end it.
void WhenTheEventLoopRuns(const std::function<void()>& action) {
    QTimer::singleShot(0, MainForm, action);
}

QAction* MenuItem(const char* name) {
    return Find<QAction>(MainForm, QString::fromLatin1(name));
}

// The angle across from the first side of 5, 3 and 4, as the first triangle group shows it.
QString RightAngle() {
    ShowPageOf(Button(MainForm, "CalcButton"));
    TypeAll({"Edit1", "5", "Edit2", "3", "Edit3", "4"});
    Click(Button(MainForm, "CalcButton"));
    return TextOf(MainForm, "Label2");
}

// The settings file's bytes; a folder in its place reads as nothing.
QByteArray SettingsFileBytes() {
    QFile file(TemporarySettings::FileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestShell : public ProgramWindowsTest {
    Q_OBJECT

private slots:
    void startState();
    void tabsShowTheirPages_data();
    void tabsShowTheirPages();
    void clickingTheCurrentTabChangesNothing();
    void useTheAmbiguousCase();
    void pageKeys_data();
    void pageKeys();
    void aboutWindowIsModal_data();
    void aboutWindowIsModal();
    void donationWindowComesToTheFront();
    void donationWindowCloses_data();
    void donationWindowCloses();
    void exitPaths_data();
    void exitPaths();
    void startUpFailureIsShownAndEndsWithZero();
    void startUpReadsTheSeparatorOfTheLocale_data();
    void startUpReadsTheSeparatorOfTheLocale();
    void angleUnitKeptForTheNextStart();
    void startsInRadiansWithoutAKnownUnit_data();
    void startsInRadiansWithoutAKnownUnit();
    void keyboardReachesTheMenuBar();
    void workingWindowKeptOpenForTheNextStart();
};

void TestShell::startState() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Brenvale Halvorix V. 3.0"));
    QCOMPARE(MainForm->windowTitle(), QStringLiteral("Halvorix Version 3.0"));
    QCOMPARE(MainForm->frameGeometry().topLeft(), QPoint(105, 60));
    QCOMPARE(MainForm->centralWidget()->size(), QSize(555, 381));
    QCOMPARE(Notebook()->currentIndex(), 0);
    QVERIFY(!AboutForm->isVisible());
    QVERIFY(!RegForm->isVisible());
    QVERIFY(!MenuItem("Working1")->isChecked());
    QVERIFY(MainForm->findChildren<halvorix::ui::WorkingWindow*>().isEmpty());
    for (const char* name : {"Select1", "Select2"}) {
        const auto* list = Find<QComboBox>(MainForm, QString::fromLatin1(name));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QStringLiteral("Choose Sequence Type..."));
    }
}

void TestShell::tabsShowTheirPages_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Triangle Trig") << 1 << "Triangle Trig";
    QTest::newRow("Ambiguious Case") << 2 << "Ambiguious Case";
    QTest::newRow("Aglebra") << 3 << "Aglebra";
    QTest::newRow("Sequences") << 4 << "Sequences";
    QTest::newRow("Targe Heart Range") << 5 << "Targe Heart Range";
    QTest::newRow("Welcome") << 0 << "Welcome";
}

void TestShell::tabsShowTheirPages() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    ClickTab(Notebook(), index);
    QCOMPARE(Notebook()->currentIndex(), index);
    QCOMPARE(Notebook()->tabText(index), caption);
    for (int page = 0; page < Notebook()->count(); ++page) {
        QCOMPARE(Notebook()->widget(page)->isVisible(), page == index);
    }
    QCOMPARE(MainForm->windowTitle(), QStringLiteral("Halvorix Version 3.0"));
}

void TestShell::clickingTheCurrentTabChangesNothing() {
    ClickTab(Notebook(), 3);
    const QSignalSpy pageChanges(Notebook(), &QTabWidget::currentChanged);
    ClickTab(Notebook(), 3);
    QCOMPARE(pageChanges.count(), 0);
    QCOMPARE(Notebook()->currentIndex(), 3);
}

void TestShell::useTheAmbiguousCase() {
    ClickTab(Notebook(), 1);
    TypeInto(Find<QLineEdit>(MainForm, "Edit1"), QStringLiteral("0.5"));
    Click(Button(MainForm, "Button5"));
    QCOMPARE(Notebook()->currentIndex(), 2);
    QCOMPARE(Notebook()->tabBar()->currentIndex(), 2);
    QCOMPARE(MainForm->focusWidget(), Notebook()->tabBar());
    QCOMPARE(TextOf(MainForm, "Edit7"), QStringLiteral("Angle A"));
    ClickTab(Notebook(), 1);
    QCOMPARE(TextOf(MainForm, "Edit1"), QStringLiteral("0.5"));
}

void TestShell::pageKeys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("Ctrl+PageDown to the next page") << 1 << int(Qt::Key_PageDown) << 2;
    QTest::newRow("Ctrl+PageUp to the page before") << 1 << int(Qt::Key_PageUp) << 0;
    QTest::newRow("Ctrl+PageDown from the last page to the first")
        << 5 << int(Qt::Key_PageDown) << 0;
    QTest::newRow("Ctrl+PageUp from the first page to the last") << 0 << int(Qt::Key_PageUp) << 5;
}

// Ctrl+PageDown and Ctrl+PageUp switch pages as Ctrl+Tab and Ctrl+Shift+Tab do, wherever the
// focus is in the window.
void TestShell::pageKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    ClickTab(Notebook(), from);
    Button(MainForm, "Button1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(Notebook()->currentIndex(), to);
}

void TestShell::aboutWindowIsModal_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("closed by Return To Program") << false;
    QTest::newRow("closed by its close box") << true;
}

// While the About window is up, neither the main window nor the open donation window takes a
// click; when it closes, both do again.
void TestShell::aboutWindowIsModal() {
    QFETCH(bool, byCloseBox);
    ChooseMenuItem(MainForm, "Help1", "Register1");
    ClickTab(Notebook(), 0);

    bool sawAbout = false;
    QTimer watcher;
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (sawAbout || QApplication::activeModalWidget() != AboutForm) {
            return;
        }
        sawAbout = true;
        ClickThroughWindowSystem(Notebook()->tabBar());
        ClickThroughWindowSystem(Button(RegForm, "CloseButt"));
        if (byCloseBox) {
            CloseBox(AboutForm);
        } else {
            Click(Button(AboutForm, "Button1"));
        }
    });
    watcher.start();
    ChooseMenuItem(MainForm, "Help1", "About1");
    watcher.stop();

    QVERIFY(sawAbout);
    QVERIFY(!AboutForm->isVisible());
    QCOMPARE(Notebook()->currentIndex(), 0);
    QVERIFY(RegForm->isVisible());

    ClickThroughWindowSystem(Button(RegForm, "CloseButt"));
    QVERIFY(!RegForm->isVisible());
    const QPoint secondTab = Notebook()->tabBar()->tabRect(1).center();
    QTest::mouseClick(MainForm->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      Notebook()->tabBar()->mapTo(MainForm, secondTab));
    QCOMPARE(Notebook()->currentIndex(), 1);
}

// Help > Register and the wide button show the one donation window, the second time bringing it
// to the front; the main window stays usable meanwhile.
void TestShell::donationWindowComesToTheFront() {
    ChooseMenuItem(MainForm, "Help1", "Register1");
    QVERIFY(RegForm->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(RegForm));

    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    ClickTab(Notebook(), 4);
    QCOMPARE(Notebook()->currentIndex(), 4);

    Click(Button(MainForm, "Button2"));
    QVERIFY(QTest::qWaitForWindowActive(RegForm));
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](const QWidget* window) {
                               return qobject_cast<const halvorix::ui::TRegForm*>(window);
                           }),
             1);
    RegForm->close();
}

void TestShell::donationWindowCloses_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("closed by its button") << false;
    QTest::newRow("closed by its close box") << true;
}

void TestShell::donationWindowCloses() {
    QFETCH(bool, byCloseBox);
    Click(Button(MainForm, "Button2"));
    QVERIFY(RegForm->isVisible());
    const QPointer<QWidget> window = RegForm;
    if (byCloseBox) {
        CloseBox(RegForm);
    } else {
        Click(Button(RegForm, "CloseButt"));
    }
    QVERIFY(!RegForm->isVisible());
    QCOMPARE(window.data(), RegForm);
    QVERIFY(MainForm->isVisible());
}

void TestShell::exitPaths_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("donationOpen");
    for (const bool donationOpen : {false, true}) {
        const char* const with = donationOpen ? ", donation window open" : "";
        QTest::addRow("Exit button%s", with) << "Exit" << donationOpen;
        QTest::addRow("File > Quit%s", with) << "Quit" << donationOpen;
        QTest::addRow("close box%s", with) << "close box" << donationOpen;
    }
}

// Each way of closing the main window ends the event loop, and with it the program, with exit
// code 0.
void TestShell::exitPaths() {
    QFETCH(QString, way);
    QFETCH(bool, donationOpen);
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    if (donationOpen) {
        Click(Button(MainForm, "Button2"));
    }
    WhenTheEventLoopRuns([way] {
        if (way == QLatin1String("Exit")) {
            Click(Button(MainForm, "Button1"));
        } else if (way == QLatin1String("Quit")) {
            ChooseMenuItem(MainForm, "File1", "Quit1");
        } else {
            CloseBox(MainForm);
        }
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!MainForm->isVisible());

    RegForm->hide();
    MainForm->show();
}

void TestShell::startUpFailureIsShownAndEndsWithZero() {
    const MessageBoxWatcher watcher;
    QCOMPARE(halvorix::ui::RunGuardedStartUp([] { throw halvorix::EOverflow(); }), 0);
    QCOMPARE(watcher.boxes(), QList{FailureBox("Floating point overflow.")});
}

void TestShell::startUpReadsTheSeparatorOfTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
}

// The program reads the decimal separator of the user's locale before its first window.
void TestShell::startUpReadsTheSeparatorOfTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    const QLocale before;
    QLocale::setDefault(locale);
    halvorix::ui::PrepareApplication();
    const char read = halvorix::DecimalSeparator();
    QLocale::setDefault(before);
    halvorix::ui::PrepareApplication();
    QCOMPARE(read, separator);
}

// The unit is written when the student chooses it, as the one setting of the program, and the
// next start reads it.
void TestShell::angleUnitKeptForTheNextStart() {
    TemporarySettings::Remove();
    ChooseMenuItem(MainForm, "Angles1", "Degrees1");
    {
        const QSettings kept(TemporarySettings::FileName(), QSettings::IniFormat);
        QCOMPARE(kept.allKeys(), QStringList{"angles"});
        QCOMPARE(kept.value("angles").toString(), QStringLiteral("degrees"));
    }
    StartAgain();
    QVERIFY(MenuItem("Degrees1")->isChecked());
    QVERIFY(!MenuItem("Radians1")->isChecked());
    QCOMPARE(RightAngle(), QStringLiteral("90°"));

    ChooseMenuItem(MainForm, "Angles1", "Radians1");
    QCOMPARE(QSettings(TemporarySettings::FileName(), QSettings::IniFormat).value("angles"),
             QStringLiteral("radians"));
    StartAgain();
    QVERIFY(MenuItem("Radians1")->isChecked());
    QVERIFY(!MenuItem("Degrees1")->isChecked());
    QCOMPARE(RightAngle(), QStringLiteral("1.57079637050629"));
}

void TestShell::startsInRadiansWithoutAKnownUnit_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder");
    QTest::newRow("no settings file") << QByteArray() << false;
    static const char garbage[] = "\x89PNG\r\n\x1a\n\x00\xff[[angles\n=degrees]\x00\xfe\\\"\n";
    QTest::newRow("a file of garbage") << QByteArray(garbage, sizeof garbage - 1) << false;
    QTest::newRow("an unknown unit") << QByteArray("[General]\nangles=grads\n") << false;
    QTest::newRow("a unit in other letters") << QByteArray("[General]\nangles=Degrees\n") << false;
    QTest::newRow("a folder where the file belongs") << QByteArray() << true;
}

// A missing, unreadable or corrupt settings file, or a value the program does not know, starts
// in radians with no message box, and the start leaves the file as it was.
void TestShell::startsInRadiansWithoutAKnownUnit() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, folder);
    QVERIFY(TemporarySettings::Put(contents, folder));
    StartAgain();
    QVERIFY(MenuItem("Radians1")->isChecked());
    QCOMPARE(RightAngle(), QStringLiteral("1.57079637050629"));
    QCOMPARE(SettingsFileBytes(), contents);
    QCOMPARE(QFileInfo(TemporarySettings::FileName()).isDir(), folder);
    TemporarySettings::Remove();
}

// F10 opens the menu bar's first menu, and the arrow keys and Enter reach the Angles menu's
// items; the items have no shortcut of their own.
void TestShell::keyboardReachesTheMenuBar() {
    auto* angles = Find<QMenu>(MainForm, "Angles1");
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    Button(MainForm, "Button1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QCOMPARE(QApplication::activePopupWidget(), Find<QMenu>(MainForm, "File1"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::activePopupWidget(), angles);
    QCOMPARE(angles->activeAction(), MenuItem("Radians1"));
    QTest::keyClick(angles, Qt::Key_Down);
    QCOMPARE(angles->activeAction(), MenuItem("Degrees1"));
    QTest::keyClick(angles, Qt::Key_Return);
    QVERIFY(MenuItem("Degrees1")->isChecked());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    ChooseMenuItem(MainForm, "Angles1", "Radians1");
    QVERIFY(MenuItem("Radians1")->isChecked());
}

// The Working window left open as the program ends opens again at the next start, where it
// stood; closed by the student, it stays closed and unmade at the next start.
void TestShell::workingWindowKeptOpenForTheNextStart() {
    TemporarySettings::Remove();
    ChooseMenuItem(MainForm, "View1", "Working1");
    auto* working = MainForm->findChild<halvorix::ui::WorkingWindow*>();
    QVERIFY(working != nullptr);
    QVERIFY(working->isVisible());
    const QRect place(700, 80, 420, 300);
    working->setGeometry(place);
    WhenTheEventLoopRuns([] { ChooseMenuItem(MainForm, "File1", "Quit1"); });
    QCOMPARE(QApplication::exec(), 0);

    StartAgain();
    QVERIFY(MenuItem("Working1")->isChecked());
    working = MainForm->findChild<halvorix::ui::WorkingWindow*>();
    QVERIFY(working != nullptr);
    QTRY_VERIFY(working->isVisible());
    QCOMPARE(working->geometry(), place);

    CloseBox(working);
    QVERIFY(!MenuItem("Working1")->isChecked());
    StartAgain();
    QVERIFY(!MenuItem("Working1")->isChecked());
    QVERIFY(MainForm->findChildren<halvorix::ui::WorkingWindow*>().isEmpty());
}

HALVORIX_UI_TEST_MAIN(TestShell)

#include "tst_shell.moc"
