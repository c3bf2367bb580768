// Every calculator end to end through the real main window: type into the boxes, click the button,
// read the labels and the message boxes that come up.
#include "tests/ui/test_support.h"
#include "ui/forms.h"
#include "ui/mainform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using halvorix::ui::MainForm;
using namespace halvorix::uitest;

namespace {

QWidget* Control(const QString& name) {
    return Find<QWidget>(MainForm, name);
}

// Makes the page holding the control current by clicking its tab.
void ShowPageOf(const QWidget* control) {
    auto* notebook = Find<QTabWidget>(MainForm, QStringLiteral("TabbedNotebook1"));
    for (int index = 0; index < notebook->count(); ++index) {
        if (notebook->widget(index)->isAncestorOf(control)) {
            ClickTab(notebook, index);
        }
    }
}

// Types each text of the (box name, text) pairs into its box or list.
void TypeAll(const QStringList& namesAndTexts) {
    for (qsizetype i = 0; i + 1 < namesAndTexts.size(); i += 2) {
        QWidget* control = Control(namesAndTexts[i]);
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            TypeInto(list, namesAndTexts[i + 1]);
        } else {
            TypeInto(qobject_cast<QLineEdit*>(control), namesAndTexts[i + 1]);
        }
    }
}

// The labels among the named controls.
QList<QLabel*> FindLabels(const QStringList& names) {
    QList<QLabel*> labels;
    for (const QString& name : names) {
        if (auto* label = qobject_cast<QLabel*>(Control(name))) {
            labels << label;
        }
    }
    return labels;
}

QStringList EveryOther(const QStringList& items, qsizetype first) {
    QStringList picked;
    for (qsizetype i = first; i < items.size(); i += 2) {
        picked << items[i];
    }
    return picked;
}

} // namespace

class TestCalculators : public ProgramWindowsTest {
    Q_OBJECT

private slots:
    void calculators_data();
    void calculators();
    void stepFeedsTheTermCalculator();
    void kindPickedFromTheList();
    void twoFailingClicksShowTwoBoxes();
    void decimalSeparatorFollowsTheLocale();
};

// Rows run in order: a failing row follows a successful one of the same calculator, so "results
// unchanged" means the earlier results stay.
void TestCalculators::calculators_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QList<SeenBox>>("boxes");

    const QStringList angle = {"Label2"};
    QTest::newRow("angle: a fresh box still holds its designed text")
        << "CalcButton" << QStringList{"Edit1", "Side Across From Angle"} << angle << QStringList{}
        << QList{FailureBox("'Side Across From Angle' is not a valid floating point value.")};
    QTest::newRow("angle: sides 5, 3, 4 make a right angle")
        << "CalcButton" << QStringList{"Edit1", "5", "Edit2", "3", "Edit3", "4"} << angle
        << QStringList{"1.57079637050629"} << QList<SeenBox>{};
    QTest::newRow("angle: an empty box")
        << "CalcButton" << QStringList{"Edit1", ""} << angle << QStringList{}
        << QList{FailureBox("'' is not a valid floating point value.")};
    QTest::newRow("angle: sides 3, 4, 5")
        << "CalcButton" << QStringList{"Edit1", "3", "Edit2", "4", "Edit3", "5"} << angle
        << QStringList{"0.643501102924347"} << QList<SeenBox>{};
    QTest::newRow("angle: a zero side divides by zero")
        << "CalcButton" << QStringList{"Edit1", "5", "Edit2", "0", "Edit3", "4"} << angle
        << QStringList{} << QList{FailureBox("Floating point division by zero.")};
    QTest::newRow("angle: sides that make no triangle report acos, then show NAN")
        << "CalcButton" << QStringList{"Edit1", "10", "Edit2", "3", "Edit3", "4"} << angle
        << QStringList{"NAN"} << QList{MathErrorBox("acos: DOMAIN error")};

    const QStringList side = {"Label1"};
    QTest::newRow("side: angle 2 between sides 5 and 7")
        << "SSAButton" << QStringList{"EditAng", "2", "EditSide1", "5", "EditSide2", "7"} << side
        << QStringList{"10.1553077697754"} << QList<SeenBox>{};
    QTest::newRow("side: a side beyond the single range")
        << "SSAButton" << QStringList{"EditAng", "1", "EditSide1", "1e39", "EditSide2", "1"} << side
        << QStringList{} << QList{FailureBox("Floating point overflow.")};
    QTest::newRow("side: an angle of 2^53 gives NAN without a report")
        << "SSAButton"
        << QStringList{"EditAng", "9007199254740992", "EditSide1", "3", "EditSide2", "4"} << side
        << QStringList{"NAN"} << QList<SeenBox>{};

    const QStringList area = {"Label9"};
    QTest::newRow("area: angle 0.5 between sides 2 and 3")
        << "Button4" << QStringList{"Edit4", "0.5", "Edit5", "2", "Edit6", "3"} << area
        << QStringList{"1.43827664852142"} << QList<SeenBox>{};
    QTest::newRow("area: an area beyond the single range")
        << "Button4" << QStringList{"Edit4", "1", "Edit5", "1e30", "Edit6", "1e30"} << area
        << QStringList{} << QList{FailureBox("Floating point overflow.")};

    const QStringList candidates = {"AngLabel1", "AngLabel2"};
    QTest::newRow("ambiguous: no real values on a fresh page")
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "10", "Edit9", "4"} << candidates
        << QStringList{} << QList{NoticeBox("No Real Values.", "Nope, not gonna happen...")};
    QTest::newRow("ambiguous: two triangles")
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "10", "Edit9", "6"} << candidates
        << QStringList{"12.3834719657898", "5.16817903518677"} << QList<SeenBox>{};
    QTest::newRow("ambiguous: no real values keeps the candidates")
        << "Button6" << QStringList{"Edit7", "2", "Edit8", "5", "Edit9", "3"} << candidates
        << QStringList{} << QList{NoticeBox("No Real Values.", "Nope, not gonna happen...")};
    QTest::newRow("ambiguous: one triangle")
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "3", "Edit9", "5"} << candidates
        << QStringList{"7.42141771316528", "Negative Number"} << QList<SeenBox>{};
    QTest::newRow("ambiguous: a huge angle is an invalid operation")
        << "Button6" << QStringList{"Edit7", "1e16", "Edit8", "3", "Edit9", "4"} << candidates
        << QStringList{} << QList{FailureBox("Invalid floating point operation.")};

    const QStringList roots = {"Sol1", "Sol2"};
    QTest::newRow("quadratic: a fresh box still holds its designed text")
        << "QuadButton" << QStringList{} << roots << QStringList{}
        << QList{FailureBox("'A' is not a valid floating point value.")};
    QTest::newRow("quadratic: roots 2 and 1")
        << "QuadButton" << QStringList{"EditA", "1", "EditB", "-3", "EditC", "2"} << roots
        << QStringList{"2", "1"} << QList<SeenBox>{};
    QTest::newRow("quadratic: no x intercepts")
        << "QuadButton" << QStringList{"EditA", "1", "EditB", "0", "EditC", "1"} << roots
        << QStringList{} << QList{NoticeBox("There are no X intercepts.", "No Ints.")};
    QTest::newRow("quadratic: zero over zero")
        << "QuadButton" << QStringList{"EditA", "0", "EditB", "2", "EditC", "3"} << roots
        << QStringList{} << QList{FailureBox("Invalid floating point operation.")};
    QTest::newRow("quadratic: a nonzero number over zero")
        << "QuadButton" << QStringList{"EditA", "0", "EditB", "-2", "EditC", "3"} << roots
        << QStringList{} << QList{FailureBox("Floating point division by zero.")};

    const QStringList distance = {"AnsLabel"};
    QTest::newRow("distance: boxes read as x1, y1, x2, y2")
        << "DistCalc" << QStringList{"EditX1", "0", "EditY1", "0", "EditX2", "1", "EditY2", "2"}
        << distance << QStringList{"2.23606797749979"} << QList<SeenBox>{};
    QTest::newRow("distance: a coordinate beyond the single range")
        << "DistCalc" << QStringList{"EditX1", "1e39"} << distance << QStringList{}
        << QList{FailureBox("Floating point overflow.")};

    const QStringList factor = {"Label15"};
    QTest::newRow("factor: 12 and 18") << "Button7" << QStringList{"Edit10", "12", "Edit11", "18"}
                                       << factor << QStringList{"6"} << QList<SeenBox>{};
    QTest::newRow("factor: a real is no integer")
        << "Button7" << QStringList{"Edit10", "1.5", "Edit11", "18"} << factor << QStringList{}
        << QList{FailureBox("'1.5' is not a valid integer value.")};
    QTest::newRow("factor: two negatives")
        << "Button7" << QStringList{"Edit10", "-4", "Edit11", "-6"} << factor << QStringList{"2"}
        << QList<SeenBox>{};
    QTest::newRow("factor: hexadecimal")
        << "Button7" << QStringList{"Edit10", "0x10", "Edit11", "24"} << factor << QStringList{"8"}
        << QList<SeenBox>{};

    const QStringList term = {"Label21"};
    const QStringList arithmeticTerm = {"Edit12", "2", "Edit13", "5", "Edit14", "3"};
    QTest::newRow("term: no kind chosen")
        << "ArCalcButton" << arithmeticTerm + QStringList{"Select1", "Choose Sequence Type..."}
        << term << QStringList{} << QList{NoticeBox("Please Select a Sequence Type.", "Error")};
    QTest::newRow("term: arithmetic")
        << "ArCalcButton" << arithmeticTerm + QStringList{"Select1", "Arithmetic Sequence"} << term
        << QStringList{"14"} << QList<SeenBox>{};
    QTest::newRow("term: a kind in lower case counts as none")
        << "ArCalcButton" << arithmeticTerm + QStringList{"Select1", "arithmetic sequence"} << term
        << QStringList{} << QList{NoticeBox("Please Select a Sequence Type.", "Error")};
    QTest::newRow("term: the numbers are read before the kind")
        << "ArCalcButton"
        << QStringList{"Edit12", "Starting Number", "Select1", "Choose Sequence Type..."} << term
        << QStringList{}
        << QList{FailureBox("'Starting Number' is not a valid floating point value.")};
    QTest::newRow("term: geometric")
        << "ArCalcButton"
        << QStringList{"Edit12", "3", "Edit13", "5", "Edit14", "2", "Select1", "Geometric Sequence"}
        << term << QStringList{"48"} << QList<SeenBox>{};

    const QStringList step = {"Edit14", "Label23"};
    QTest::newRow("step: no kind chosen, whatever the boxes hold")
        << "SeqCalcButton"
        << QStringList{"Select2",  "Choose Sequence Type...", "Edit15", "Number #1", "Edit16",
                       "Number #2"}
        << step << QStringList{} << QList{NoticeBox("Please Select A Sequence Type.", "Error")};
    QTest::newRow("step: arithmetic")
        << "SeqCalcButton"
        << QStringList{"Select2", "Arithmetic Sequence", "Edit15", "2", "Edit16", "5"} << step
        << QStringList{"3", "3"} << QList<SeenBox>{};
    QTest::newRow("step: geometric")
        << "SeqCalcButton"
        << QStringList{"Select2", "Geometric Sequence", "Edit15", "3", "Edit16", "1"} << step
        << QStringList{"0.333333343267441", "0.333333343267441"} << QList<SeenBox>{};
    QTest::newRow("step: a term that is no number")
        << "SeqCalcButton"
        << QStringList{"Select2", "Arithmetic Sequence", "Edit15", "abc", "Edit16", "5"} << step
        << QStringList{} << QList{FailureBox("Invalid variant type conversion.")};

    const QStringList heartLine = {"LowLabel", "HighLabel"};
    QTest::newRow("heart: a fresh box still holds its designed text")
        << "Button9" << QStringList{} << heartLine << QStringList{}
        << QList{FailureBox("'RHR' is not a valid floating point value.")};
    QTest::newRow("heart: resting rate 70 at age 20 reads low to high")
        << "Button9" << QStringList{"RHREdit", "70", "AgeEdit", "20"} << heartLine
        << QStringList{"148", "187"} << QList<SeenBox>{};
    QTest::newRow("heart: an age that is no number")
        << "Button9" << QStringList{"RHREdit", "70", "AgeEdit", "Age"} << heartLine << QStringList{}
        << QList{FailureBox("'Age' is not a valid floating point value.")};
}

void TestCalculators::calculators() {
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, results);
    QFETCH(QList<SeenBox>, boxes);

    auto* calculate = Find<QPushButton>(MainForm, button);
    ShowPageOf(calculate);
    TypeAll(inputs);
    const QStringList inputNames = EveryOther(inputs, 0);
    const QStringList typed = TextsOf(MainForm, inputNames);
    const QStringList before = TextsOf(MainForm, outputs);

    const MessageBoxWatcher watcher;
    Click(calculate);

    QCOMPARE(watcher.boxes(), boxes);
    QCOMPARE(TextsOf(MainForm, outputs), results.isEmpty() ? before : results);
    for (const QLabel* label : FindLabels(outputs)) {
        QCOMPARE(label->size(), label->sizeHint());
    }
    QCOMPARE(TextsOf(MainForm, inputNames), typed);
    QCOMPARE(MainForm->focusWidget(), calculate);
}

void TestCalculators::stepFeedsTheTermCalculator() {
    ShowPageOf(Control("SeqCalcButton"));
    TypeAll({"Select2", "Arithmetic Sequence", "Edit15", "2", "Edit16", "5", "Edit12", "2",
             "Edit13", "5", "Edit14", "100", "Select1", "Arithmetic Sequence"});
    Click(Find<QPushButton>(MainForm, "SeqCalcButton"));
    QCOMPARE(TextOf(MainForm, "Edit14"), QStringLiteral("3"));
    Click(Find<QPushButton>(MainForm, "ArCalcButton"));
    QCOMPARE(TextOf(MainForm, "Label21"), QStringLiteral("14"));
}

void TestCalculators::kindPickedFromTheList() {
    ShowPageOf(Control("ArCalcButton"));
    auto* kinds = Find<QComboBox>(MainForm, "Select1");
    TypeAll({"Edit12", "3", "Edit13", "5", "Edit14", "2", "Select1", "Choose Sequence Type..."});
    PickFromList(kinds, QStringLiteral("Geometric Sequence"));
    QCOMPARE(kinds->currentText(), QStringLiteral("Geometric Sequence"));
    Click(Find<QPushButton>(MainForm, "ArCalcButton"));
    QCOMPARE(TextOf(MainForm, "Label21"), QStringLiteral("48"));
}

void TestCalculators::twoFailingClicksShowTwoBoxes() {
    auto* calculate = Find<QPushButton>(MainForm, "Button7");
    ShowPageOf(calculate);
    TypeAll({"Edit10", "12", "Edit11", "18"});
    Click(calculate);
    TypeAll({"Edit10", "Integer 1"});
    const MessageBoxWatcher watcher;
    Click(calculate);
    Click(calculate);
    const SeenBox failure = FailureBox("'Integer 1' is not a valid integer value.");
    QCOMPARE(watcher.boxes(), (QList{failure, failure}));
    QCOMPARE(TextOf(MainForm, "Label15"), QStringLiteral("6"));
}

// A change of the regional settings reaches the program as Qt's locale-change event.
void TestCalculators::decimalSeparatorFollowsTheLocale() {
    const auto changeLocale = [](const QLocale& locale) {
        QLocale::setDefault(locale);
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    };
    auto* calculate = Find<QPushButton>(MainForm, "Button4");
    ShowPageOf(calculate);

    changeLocale(QLocale(QLocale::German, QLocale::Germany));
    TypeAll({"Edit4", "0,5", "Edit5", "2", "Edit6", "3"});
    Click(calculate);
    QCOMPARE(TextOf(MainForm, "Label9"), QStringLiteral("1,43827664852142"));

    changeLocale(QLocale::c());
    TypeAll({"Edit4", "0.5"});
    Click(calculate);
    QCOMPARE(TextOf(MainForm, "Label9"), QStringLiteral("1.43827664852142"));
}

HALVORIX_UI_TEST_MAIN(TestCalculators)

#include "tst_calculators.moc"
