// SPDX-License-Identifier: GPL-3.0-or-later
// The Working window: the log of the run and how the window shows it, opens at an entry, copies,
// saves, prints and clears it, follows the View menu's item, reads by line, and keeps whether it
// is open and where for the next start.
#include "core/working.h"
#include "tests/ui/test_support.h"
#include "ui/shell/guard.h"
#include "ui/windows/mainform.h"
#include "ui/windows/program_windows.h"
#include "ui/working/working_controller.h"
#include "ui/working/working_log.h"
#include "ui/working/working_window.h"
#include "ui_mainform.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QWindow>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using halvorix::ui::MainForm;
using halvorix::ui::RunGuarded;
using halvorix::ui::WorkingController;
using halvorix::ui::WorkingLog;
using halvorix::ui::WorkingWindow;
using namespace halvorix::uitest;

namespace {

// The working of a calculation as the core writes it, its heading first.
using Entry = std::vector<std::string>;

const Entry kAngle{"Triangle Trig › Angle from three sides (degrees)", "a = 3, b = 4, c = 5",
                   "cos A = (b² + c² − a²) / (2bc) = (4² + 5² − 3²) / (2 × 4 × 5) = 0.8",
                   "A = acos(0.8) = 36.8698959350586°"};

const Entry kQuadratic{"Aglebra › Quadratic",
                       "A = 1, B = −3, C = 2",
                       "D = B² − 4AC = (−3)² − 4 × 1 × 2 = 1",
                       "√D = 1",
                       "x₁ = (−B + √D) / (2A) = (3 + 1) / (2 × 1) = 2",
                       "x₂ = (−B − √D) / (2A) = (3 − 1) / (2 × 1) = 1"};

// The two entries as the window shows them, a blank line between.
const QString kBothEntries =
    QStringLiteral("Triangle Trig › Angle from three sides (degrees)\n"
                   "a = 3, b = 4, c = 5\n"
                   "cos A = (b² + c² − a²) / (2bc) = (4² + 5² − 3²) / (2 × 4 × 5) = 0.8\n"
                   "A = acos(0.8) = 36.8698959350586°\n"
                   "\n"
                   "Aglebra › Quadratic\n"
                   "A = 1, B = −3, C = 2\n"
                   "D = B² − 4AC = (−3)² − 4 × 1 × 2 = 1\n"
                   "√D = 1\n"
                   "x₁ = (−B + √D) / (2A) = (3 + 1) / (2 × 1) = 2\n"
                   "x₂ = (−B − √D) / (2A) = (3 − 1) / (2 × 1) = 1");

// An entry of the n-th calculation, told apart by its heading.
Entry NumberedEntry(int n) {
    Entry entry = kQuadratic;
    entry.front() = "Calculation " + std::to_string(n);
    return entry;
}

// The lines of an entry as the window shows them.
QStringList LinesOf(const Entry& entry) {
    QStringList lines;
    for (const std::string& line : entry) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

// A main window made from the program's designed form, with its menus and its View > Working
// item, a box of the page shown that the student types in, and the working of the run.
class Host {
public:
    Host() {
        m_form.setupUi(&m_window);
        m_form.TabbedNotebook1->setCurrentWidget(m_form.TriangleTrigPage);
        item = m_form.Working1;
        box = m_form.Edit1;
        m_window.move(105, 60);
        m_window.resize(555, 400);
        view = new WorkingController(&m_window, item);
    }

    QMainWindow* window() { return &m_window; }
    // The Working window, which must have been made.
    WorkingWindow* working() const {
        if (view->window() == nullptr) {
            qFatal("the Working window has not been made");
        }
        return view->window();
    }
    QPlainTextEdit* text() const { return Find<QPlainTextEdit>(working(), "WorkingText"); }
    QPushButton* button(const char* name) const { return Find<QPushButton>(working(), name); }

    QAction* item = nullptr;
    QLineEdit* box = nullptr;
    WorkingController* view = nullptr;

private:
    QMainWindow m_window;
    Ui::TMainForm m_form;
};

// Makes the window the active one and waits until it is.
bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The main window shown, and the student typing in its box.
bool ShowAndTypeIn(Host& host) {
    host.window()->show();
    if (!Activate(host.window())) {
        return false;
    }
    host.box->setFocus();
    return QApplication::focusWidget() == host.box;
}

void PressWorkingKey(QWidget* control) {
    QTest::keyClick(control, Qt::Key_F9);
}

// Opens the Working window by its key, pressed in the box, and goes on typing there. Qt's
// offscreen platform makes every window it shows active, whatever the window asks, so the main
// window is made active again once the Working window is up.
bool OpenByKey(Host& host) {
    PressWorkingKey(host.box);
    return host.view->window() != nullptr && QTest::qWaitForWindowExposed(host.working()) &&
           ShowAndTypeIn(host);
}

// The window opened by its key over two entries, the angle's and the quadratic's.
bool OpenWithBothEntries(Host& host) {
    if (!ShowAndTypeIn(host)) {
        return false;
    }
    host.view->Add(kAngle);
    host.view->Add(kQuadratic);
    return OpenByKey(host);
}

QSettings KeptSettings() {
    return QSettings(TemporarySettings::FileName(), QSettings::IniFormat);
}

// The text of the lines the entry at the position takes in the window.
QString EntryText(const std::vector<Entry>& entries, std::size_t position) {
    return LinesOf(entries[position]).join(QLatin1Char('\n'));
}

// What the command writes with the input as what it reads. Started with posix_spawn, not
// QProcess: a cross build runs this test under qemu's user mode, which (7.2, as Debian 12 has it)
// refuses the clone with a process file descriptor that QProcess starts a program with. The
// input and the output go through files, so that neither side waits on a pipe.
QByteArray OutputOf(const QStringList& command, const QByteArray& input) {
    const QTemporaryDir folder;
    const QByteArray inputName = QFile::encodeName(folder.filePath(QStringLiteral("input")));
    const QByteArray outputName = QFile::encodeName(folder.filePath(QStringLiteral("output")));
    QFile inputFile(QFile::decodeName(inputName));
    if (!inputFile.open(QIODevice::WriteOnly) || inputFile.write(input) != input.size()) {
        qFatal("cannot write %s", inputName.constData());
    }
    inputFile.close();
    std::vector<QByteArray> words;
    for (const QString& word : command) {
        words.push_back(QFile::encodeName(word));
    }
    std::vector<char*> arguments;
    for (QByteArray& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputName.constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputName.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int status = 0;
    const bool ran =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0 &&
        waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran) {
        qFatal("%s did not run to its end", qPrintable(command.join(QLatin1Char(' '))));
    }
    QFile outputFile(QFile::decodeName(outputName));
    if (!outputFile.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", outputName.constData());
    }
    return outputFile.readAll();
}

// The working lines the probe writes for the case in the angle unit ("radians" or "degrees"),
// each without the "working<TAB>" before it.
QStringList ProbeWorking(const QStringList& probeCase, const QString& angles) {
    const QStringList command =
        QStringList{HALVORIX_PROBE_COMMAND} + QStringList{"--working", "--angles", angles};
    const QByteArray answer =
        OutputOf(command, (probeCase.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
    const QString workingField = QStringLiteral("working\t");
    QStringList working;
    for (const QString& line : QString::fromUtf8(answer).split(QLatin1Char('\n'))) {
        if (line.startsWith(workingField)) {
            working << line.mid(workingField.size());
        }
    }
    return working;
}

// Whether the text shows the lines from the first to the last, whole.
bool LinesInView(const QPlainTextEdit* text, int first, int last) {
    for (const int line : {first, last}) {
        const QTextCursor start(text->document()->findBlockByNumber(line));
        if (!text->viewport()->rect().contains(text->cursorRect(start))) {
            return false;
        }
    }
    return true;
}

} // namespace

class TestWorking : public QObject {
    Q_OBJECT

private slots:
    void init();
    void logNumbersEntriesForTheRun();
    void windowIsMadeOnlyWhenOpened();
    void viewMenuStandsBetweenAnglesAndHelp();
    void workingKeyIsNoStandardKey();
    void entriesShowInOrder();
    void appendingKeepsTheFocusInTheBox();
    void newestEntryIsScrolledTo();
    void opensAtAnEntry_data();
    void opensAtAnEntry();
    void opensAtTheEndForAClearedEntry();
    void copy_data();
    void copy();
    void saveWritesUtf8Text();
    void saveFailureIsShownAndKeepsTheLog_data();
    void saveFailureIsShownAndKeepsTheLog();
    void savedWorkingIsTheProbesWorking();
    void printsToPdf();
    void buttonsOpenTheirDialogs_data();
    void buttonsOpenTheirDialogs();
    void clearEmptiesTheLog();
    void closingUnchecksTheItem_data();
    void closingUnchecksTheItem();
    void leftOpenItOpensAgainWhereItWas();
    void startsClosedWithoutAKnownState_data();
    void startsClosedWithoutAKnownState();
    void keyboardReachesEveryControl();
    void screenReaderReadsByLine();
};

void TestWorking::init() {
    TemporarySettings::Remove();
    QGuiApplication::clipboard()->clear();
}

// Each entry keeps its number for the run: after each Clear the numbers go on, and a cleared entry
// has no place any more.
void TestWorking::logNumbersEntriesForTheRun() {
    WorkingLog log;
    const QSignalSpy appended(&log, &WorkingLog::Appended);
    QCOMPARE(log.Append(kAngle), 0);
    QCOMPARE(log.Append(kQuadratic), 1);
    log.Clear();
    QCOMPARE(log.Append(kAngle), 2);
    QCOMPARE(log.PositionOf(2), 0);
    QCOMPARE(log.PositionOf(1), -1);
    QCOMPARE(log.entries().size(), 1);
    QCOMPARE(appended.count(), 3);
    log.Clear();
    QCOMPARE(log.Append(kQuadratic), 3);
    QCOMPARE(log.PositionOf(3), 0);
    for (const qsizetype cleared : {0, 1, 2}) {
        QCOMPARE(log.PositionOf(cleared), -1);
    }
}

// Nothing of the window exists until it is first opened; the log is kept from the first
// calculation all the same.
void TestWorking::windowIsMadeOnlyWhenOpened() {
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    host.view->Add(kAngle);
    QCOMPARE(host.view->window(), nullptr);
    QVERIFY(host.window()->findChildren<WorkingWindow*>().isEmpty());
    QCOMPARE(host.view->log().entries().size(), 1);

    QVERIFY(OpenByKey(host));
    QVERIFY(host.item->isChecked());
    QVERIFY(host.working()->isVisible());
    QVERIFY(host.working()->isWindow());
    QCOMPARE(host.working()->windowTitle(), QStringLiteral("Working"));
    QCOMPARE(host.working()->accessibleName(), QStringLiteral("Working"));
    QCOMPARE(host.working()->windowModality(), Qt::NonModal);
    QVERIFY(host.working()->minimumSize() != host.working()->maximumSize());
    QCOMPARE(KeptSettings().value("working").toString(), QStringLiteral("open"));
}

void TestWorking::viewMenuStandsBetweenAnglesAndHelp() {
    Host host;
    QStringList menus;
    for (const QAction* menu : host.window()->menuBar()->actions()) {
        menus << menu->text();
    }
    QCOMPARE(menus, (QStringList{"File", "Angles", "View", "Help"}));
    QCOMPARE(host.item->text(), QStringLiteral("Working"));
    QVERIFY(host.item->isCheckable());
    QVERIFY(!host.item->isChecked());
    QCOMPARE(host.item->shortcut(), QKeySequence(Qt::Key_F9));
}

// The key of View > Working is none of the keys Qt gives a standard meaning on this platform.
void TestWorking::workingKeyIsNoStandardKey() {
    const Host host;
    const QKeySequence workingKey = host.item->shortcut();
    QCOMPARE(workingKey, QKeySequence(Qt::Key_F9));
    const QMetaEnum standardKeys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int index = 0; index < standardKeys.keyCount(); ++index) {
        const auto key = QKeySequence::StandardKey(standardKeys.value(index));
        QVERIFY2(!QKeySequence::keyBindings(key).contains(workingKey), standardKeys.key(index));
    }
}

// The entries of the run show in order, those from before the window was made as well.
void TestWorking::entriesShowInOrder() {
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    host.view->Add(kAngle);
    QVERIFY(OpenByKey(host));
    host.view->Add(kQuadratic);
    QCOMPARE(host.text()->toPlainText(), kBothEntries);
    QTextCursor heading(host.text()->document()->firstBlock());
    heading.movePosition(QTextCursor::EndOfBlock);
    QCOMPARE(heading.charFormat().fontWeight(), QFont::Bold);
}

// The student keeps typing in the main window's box while entries arrive.
void TestWorking::appendingKeepsTheFocusInTheBox() {
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    QVERIFY(OpenByKey(host));
    host.view->Add(kAngle);
    host.view->Add(kQuadratic);
    // A window that asked to be active would be by now.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), host.window());
    QCOMPARE(QApplication::focusWidget(), host.box);
    QVERIFY(host.working()->isVisible());
}

// The newest entry shows whole, its heading and every line, with the caret on its heading.
void TestWorking::newestEntryIsScrolledTo() {
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    QVERIFY(OpenByKey(host));
    for (int n = 1; n <= 20; ++n) {
        host.view->Add(NumberedEntry(n));
    }
    const QTextCursor caret = host.text()->textCursor();
    QCOMPARE(caret.block().text(), QStringLiteral("Calculation 20"));
    QVERIFY(host.text()->verticalScrollBar()->value() > 0);
    QVERIFY(LinesInView(host.text(), caret.blockNumber(), host.text()->blockCount() - 1));
}

void TestWorking::opensAtAnEntry_data() {
    QTest::addColumn<int>("calculation");
    QTest::addColumn<bool>("fromTheTop");
    QTest::newRow("an entry above the lines shown") << 3 << false;
    QTest::newRow("an entry below the lines shown") << 18 << true;
}

// "Show Working" of a result: the closed window opens at its entry, which shows whole and is
// selected, the caret on its heading.
void TestWorking::opensAtAnEntry() {
    QFETCH(int, calculation);
    QFETCH(bool, fromTheTop);
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    QVERIFY(OpenByKey(host));
    qsizetype shown = -1;
    for (int n = 1; n <= 20; ++n) {
        const qsizetype number = host.view->Add(NumberedEntry(n));
        shown = n == calculation ? number : shown;
    }
    if (fromTheTop) {
        host.text()->verticalScrollBar()->setValue(0);
    }
    PressWorkingKey(host.box);
    QVERIFY(!host.working()->isVisible());
    host.view->ShowEntry(shown);
    QVERIFY(host.item->isChecked());
    QVERIFY(host.working()->isVisible());
    const QTextCursor caret = host.text()->textCursor();
    QCOMPARE(caret.block().text(), QStringLiteral("Calculation %1").arg(calculation));
    QCOMPARE(caret.positionInBlock(), 0);
    QCOMPARE(caret.selection().toPlainText(),
             EntryText(host.view->log().entries(), calculation - 1));
    QVERIFY(LinesInView(host.text(), caret.blockNumber(),
                        caret.blockNumber() + int(kQuadratic.size()) - 1));
}

// A result whose entry was cleared away opens the window as it is, with nothing selected.
void TestWorking::opensAtTheEndForAClearedEntry() {
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    const qsizetype cleared = host.view->Add(kAngle);
    QVERIFY(OpenByKey(host));
    Click(host.button("ClearButton"));
    host.view->Add(kQuadratic);
    PressWorkingKey(host.box);
    QVERIFY(!host.item->isChecked());
    host.view->ShowEntry(cleared);
    QVERIFY(host.working()->isVisible());
    QVERIFY(!host.text()->textCursor().hasSelection());
    QCOMPARE(host.text()->textCursor().block().text(), LinesOf(kQuadratic).front());
}

void TestWorking::copy_data() {
    QTest::addColumn<int>("selectedLines");
    QTest::addColumn<QString>("copied");
    QTest::newRow("nothing selected: the whole working") << 0 << kBothEntries + "\n";
    QTest::newRow("a selection: the selected lines")
        << 2 << QStringLiteral("A = 1, B = −3, C = 2\nD = B² − 4AC = (−3)² − 4 × 1 × 2 = 1");
}

// The selection starts on the second entry's inputs.
void TestWorking::copy() {
    QFETCH(int, selectedLines);
    QFETCH(QString, copied);
    Host host;
    QVERIFY(OpenWithBothEntries(host));
    QTextCursor selection = host.text()->textCursor();
    selection.clearSelection();
    if (selectedLines > 0) {
        const QTextBlock inputs = host.text()->document()->findBlockByNumber(6);
        const QTextBlock last = host.text()->document()->findBlockByNumber(6 + selectedLines - 1);
        selection.setPosition(inputs.position());
        selection.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    }
    host.text()->setTextCursor(selection);
    Click(host.button("CopyButton"));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestWorking::saveWritesUtf8Text() {
    Host host;
    QVERIFY(OpenWithBothEntries(host));
    const QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("working.txt"));
    host.working()->SaveTo(fileName);
    QFile saved(fileName);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), (kBothEntries + "\n").toUtf8());
}

void TestWorking::saveFailureIsShownAndKeepsTheLog_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("why");
    QTest::newRow("a folder that is a file") << "file/working.txt"
                                             << "Not a directory";
    QTest::newRow("a folder that is not there") << "missing/working.txt"
                                                << "No such file or directory";
    QTest::newRow("a folder where the file belongs") << "folder"
                                                     << "Filename refers to a directory";
}

// Save to a place where no file can be written: an error box names the file and why, and the
// working stays as it was. Files a test makes stay writable to root, so the places are ones no one
// can write.
void TestWorking::saveFailureIsShownAndKeepsTheLog() {
    QFETCH(QString, place);
    QFETCH(QString, why);
    const QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    Host host;
    QVERIFY(OpenWithBothEntries(host));
    const QString fileName = folder.filePath(place);
    const MessageBoxWatcher watcher;
    RunGuarded([&host, &fileName] { host.working()->SaveTo(fileName); });
    QCOMPARE(
        watcher.boxes(),
        QList<SeenBox>{FailureBox(
            QStringLiteral("The working could not be saved as \"%1\": %2.").arg(fileName, why))});
    QCOMPARE(host.view->log().entries().size(), 2);
    QCOMPARE(host.text()->toPlainText(), kBothEntries);
}

// Calculations in the program's main window, in either unit, with a failure, a notice and plain
// results: the saved file holds the probe's working of the same calculations in the same order,
// one blank line between two, each line ended by a line break.
void TestWorking::savedWorkingIsTheProbesWorking() {
    struct Calculation {
        QString angles;
        QStringList probeCase;
    };
    const halvorix::ui::ProgramWindows windows;
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    QList<Calculation> made;
    const MessageBoxWatcher watcher;
    // Types the case's texts into the controls, in the probe's order, and presses the button.
    const auto calculate = [&made](const char* button, const QStringList& controls,
                                   const QString& angles, const QStringList& probeCase) {
        auto* pressed = Find<QPushButton>(MainForm, QString::fromLatin1(button));
        ShowPageOf(pressed);
        QStringList typed;
        for (qsizetype index = 0; index < controls.size(); ++index) {
            typed << controls[index] << probeCase[index + 1];
        }
        TypeAll(typed);
        Click(pressed);
        made << Calculation{angles, probeCase};
    };
    const QStringList sides = {"Edit1", "Edit2", "Edit3"};
    const QStringList angleCase = {"AngleFromSides", "5", "3", "4"};
    calculate("CalcButton", sides, "radians", angleCase);
    // A change of unit calculates the result again, a calculation of its own.
    ChooseMenuItem(MainForm, QStringLiteral("Angles1"), QStringLiteral("Degrees1"));
    made << Calculation{"degrees", angleCase};
    calculate("Button6", {"Edit7", "Edit8", "Edit9"}, "degrees",
              {"AmbiguousCaseSides", "30", "10", "6"});
    const QStringList quadratic = {"EditA", "EditB", "EditC"};
    calculate("QuadButton", quadratic, "degrees", {"SolveQuadratic", "1", "x", "2"});
    calculate("QuadButton", quadratic, "degrees", {"SolveQuadratic", "1", "0", "1"});
    calculate("Button7", {"Edit10", "Edit11"}, "degrees", {"GreatestCommonFactor", "-12", "18"});
    QCOMPARE(watcher.boxes(), (QList{FailureBox("'x' is not a valid floating point value."),
                                     NoticeBox("There are no X intercepts.", "No Ints.")}));

    ChooseMenuItem(MainForm, QStringLiteral("View1"), QStringLiteral("Working1"));
    auto* working = MainForm->findChild<WorkingWindow*>();
    QVERIFY(working != nullptr);
    const QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("working.txt"));
    working->SaveTo(fileName);
    QFile saved(fileName);
    QVERIFY(saved.open(QIODevice::ReadOnly));

    QStringList expected;
    for (const Calculation& calculation : made) {
        if (!expected.isEmpty()) {
            expected << QString();
        }
        expected << ProbeWorking(calculation.probeCase, calculation.angles);
    }
    // Line by line, so that a difference shows its line; the last, empty, is what follows the
    // final line break.
    expected << QString();
    const QStringList savedLines = QString::fromUtf8(saved.readAll()).split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < std::min(savedLines.size(), expected.size()); ++line) {
        QCOMPARE(savedLines[line], expected[line]);
    }
    QCOMPARE(savedLines.size(), expected.size());
}

// Printing to a PDF file needs no printer, only the printing module: Print… opens the print
// dialog, where the student picks the PDF printer, names the file and presses Print.
void TestWorking::printsToPdf() {
    Host host;
    QVERIFY(OpenWithBothEntries(host));
    const QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("working.pdf"));
    bool printed = false;
    QTimer::singleShot(0, host.working(), [&fileName, &printed] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        auto* printers = Find<QComboBox>(dialog, QStringLiteral("printers"));
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
        // Set, not typed: typing would open the file name's completion list over the dialog.
        Find<QLineEdit>(dialog, QStringLiteral("filename"))->setText(fileName);
        Click(Find<QDialogButtonBox>(dialog, QString())->button(QDialogButtonBox::Ok));
        printed = true;
    });
    Click(host.button("PrintButton"));
    QVERIFY(printed);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 0);
    QVERIFY(file.read(5) == "%PDF-");
}

void TestWorking::buttonsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Save As…") << "SaveButton"
                              << "QFileDialog"
                              << "Save Working As";
    QTest::newRow("Print…") << "PrintButton"
                            << "QPrintDialog"
                            << "Print Working";
}

// Each button opens its dialog, modal for the program; cancelled, it changes nothing.
void TestWorking::buttonsOpenTheirDialogs() {
    QFETCH(QString, button);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    host.view->Add(kAngle);
    QVERIFY(OpenByKey(host));
    QString seenKind;
    QString seenCaption;
    QTimer::singleShot(0, host.working(), [&seenKind, &seenCaption] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            seenKind = QString::fromLatin1(dialog->metaObject()->className());
            seenCaption = dialog->windowTitle();
            dialog->reject();
        }
    });
    Click(host.button(qPrintable(button)));
    QCOMPARE(seenKind, kind);
    QCOMPARE(seenCaption, caption);
    QCOMPARE(host.text()->toPlainText(), EntryText(host.view->log().entries(), 0));
}

// Clear empties the log and the window; the next entry is the first again, and with nothing to
// copy, save, print or clear the buttons are off.
void TestWorking::clearEmptiesTheLog() {
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    host.view->Add(kAngle);
    QVERIFY(OpenByKey(host));
    Click(host.button("ClearButton"));
    QVERIFY(host.view->log().entries().empty());
    QCOMPARE(host.text()->toPlainText(), QString());
    for (const char* name : {"CopyButton", "SaveButton", "PrintButton", "ClearButton"}) {
        QVERIFY2(!host.button(name)->isEnabled(), name);
    }
    host.view->Add(kQuadratic);
    QCOMPARE(host.text()->toPlainText(), EntryText(host.view->log().entries(), 0));
    QVERIFY(host.button("ClearButton")->isEnabled());
}

void TestWorking::closingUnchecksTheItem_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("by its close box") << 0;
    QTest::newRow("by Escape") << int(Qt::Key_Escape);
    QTest::newRow("by the item's key, F9") << int(Qt::Key_F9);
}

// However the student closes it, the window says so, the item is unchecked and the next start
// finds it closed.
void TestWorking::closingUnchecksTheItem() {
    QFETCH(int, key);
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    QVERIFY(OpenByKey(host));
    const QSignalSpy closed(host.working(), &WorkingWindow::Closed);
    if (key == 0) {
        host.working()->windowHandle()->close();
    } else {
        QVERIFY(Activate(host.working()));
        host.text()->setFocus();
        QTest::keyClick(host.text(), Qt::Key(key));
    }
    QCOMPARE(closed.count(), 1);
    QVERIFY(!host.working()->isVisible());
    QVERIFY(!host.item->isChecked());
    QCOMPARE(KeptSettings().value("working").toString(), QStringLiteral("closed"));
}

// The program ends with the window open, which closes every window: the next start opens it
// again with the main window, where it stood.
void TestWorking::leftOpenItOpensAgainWhereItWas() {
    const QRect place(700, 80, 420, 300);
    {
        Host host;
        QVERIFY(ShowAndTypeIn(host));
        QVERIFY(OpenByKey(host));
        host.working()->setGeometry(place);
        host.window()->close();
        host.working()->close();
    }
    Host next;
    QCOMPARE(next.view->window(), nullptr);
    QVERIFY(next.item->isChecked());
    QVERIFY(ShowAndTypeIn(next));
    QVERIFY(next.working()->isVisible());
    QCOMPARE(next.working()->geometry(), place);
}

void TestWorking::startsClosedWithoutAKnownState_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder");
    QTest::newRow("no settings file") << QByteArray() << false;
    static const char garbage[] = "\x89PNG\r\n\x1a\n\x00\xff[[working\n=open]\x00\xfe\\\"\n";
    QTest::newRow("a file of garbage") << QByteArray(garbage, sizeof garbage - 1) << false;
    QTest::newRow("an unknown state") << QByteArray("[General]\nworking=shown\n") << false;
    QTest::newRow("a state in other letters") << QByteArray("[General]\nworking=Open\n") << false;
    QTest::newRow("a folder where the file belongs") << QByteArray() << true;
}

// A missing, unreadable or corrupt settings file, or a state the program does not know, starts
// with the window closed and not made.
void TestWorking::startsClosedWithoutAKnownState() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, folder);
    QVERIFY(TemporarySettings::Put(contents, folder));
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    QVERIFY(!host.item->isChecked());
    QCOMPARE(host.view->window(), nullptr);
}

// Tab goes from the text through the buttons and back; Enter presses the focused button.
void TestWorking::keyboardReachesEveryControl() {
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    host.view->Add(kAngle);
    QVERIFY(OpenByKey(host));
    QVERIFY(Activate(host.working()));
    host.text()->setFocus();
    QStringList reached;
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"CopyButton", "SaveButton", "PrintButton", "ClearButton",
                                   "WorkingText"}));
    host.button("ClearButton")->setFocus();
    QTest::keyClick(host.button("ClearButton"), Qt::Key_Return);
    QVERIFY(host.view->log().entries().empty());
}

// The text is read-only and a screen reader reads it line by line: the heading, then each step.
void TestWorking::screenReaderReadsByLine() {
    Host host;
    QVERIFY(ShowAndTypeIn(host));
    host.view->Add(kAngle);
    QVERIFY(OpenByKey(host));
    // Wide enough that no line wraps: a wrapped line reads as two.
    host.working()->resize(900, 400);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(host.text());
    QVERIFY(text != nullptr);
    QCOMPARE(text->role(), QAccessible::EditableText);
    QVERIFY(text->state().readOnly);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Working steps"));
    QAccessibleTextInterface* lines = text->textInterface();
    QVERIFY(lines != nullptr);
    QStringList read;
    int offset = 0;
    while (offset < lines->characterCount()) {
        int start = 0;
        int end = 0;
        read << lines->textAtOffset(offset, QAccessible::LineBoundary, &start, &end)
                    .remove(QLatin1Char('\n'));
        // The next line begins after the line's end, its line break.
        offset = end + 1;
    }
    QCOMPARE(read, LinesOf(kAngle));
}

HALVORIX_UI_TEST_MAIN(TestWorking)

#include "tst_working.moc"
