// SPDX-License-Identifier: GPL-3.0-or-later
// Every calculator end to end through the real main window: type into the boxes, click the button,
// read the labels and the message boxes, most recorded as the program makes them, a few as they
// come up on the screen.
#include "core/calculators.h"
#include "core/figure_checks.h"
#include "core/number_text.h"
#include "core/working.h"
#include "tests/ui/test_support.h"
#include "ui/pictures/ambiguous_figure.h"
#include "ui/results/result_label.h"
#include "ui/windows/calculator_bindings.h"
#include "ui/windows/degrees_hint.h"
#include "ui/windows/mainform.h"
#include "ui/windows/program_windows.h"
#include "ui/working/working_controller.h"
#include "ui/working/working_log.h"
#include "ui/working/working_steps.h"
#include "ui/working/working_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <variant>
#include <vector>

using halvorix::ui::CalculatorBinding;
using halvorix::ui::MainForm;
using namespace halvorix::uitest;

// Writes a text into a label through one of QLabel's own setters.
using LabelSetter = std::function<void(QLabel&)>;
// Lets a data column carry the setter in a QVariant. The macro must be used outside any namespace,
// so the alias stands before the unnamed namespace too.
Q_DECLARE_METATYPE(LabelSetter)

namespace {

QWidget* Control(const QString& name) {
    return Find<QWidget>(MainForm, name);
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

// The other controls that show something on the label's page near it: its neighbours, and the
// controls of the page that lie over its container.
QList<const QWidget*> TextsBeside(const QLabel* label) {
    QList<const QWidget*> beside;
    const QWidget* container = label->parentWidget();
    for (const QObject* child : container->children()) {
        const auto* text = qobject_cast<const QLabel*>(child);
        // A label without a text shows nothing, so it may share the room. A child that is no
        // QLabel counts whatever it holds. The widget-type test also makes the static cast below
        // valid, as children() lists plain objects too.
        if (child->isWidgetType() && child != label &&
            (text == nullptr || !text->text().isEmpty())) {
            beside << static_cast<const QWidget*>(child);
        }
    }
    const QObjectList& pageChildren = container->parentWidget()->children();
    // Children are listed in stacking order, the topmost last. The siblings after the container
    // are therefore the ones drawn over it, and those before it lie beneath and cannot hide the
    // label.
    for (qsizetype above = pageChildren.indexOf(container) + 1; above < pageChildren.size();
         ++above) {
        if (pageChildren[above]->isWidgetType()) {
            beside << static_cast<const QWidget*>(pageChildren[above]);
        }
    }
    return beside;
}

// Turns the control's position, given in its parent's coordinates, into the container's.
// QWidget::mapFrom() needs that parent to be the container itself or one of its ancestors, which
// holds for what TextsBeside() collects.
QRect PlaceIn(const QWidget* container, const QWidget* control) {
    return QRect(container->mapFrom(control->parentWidget(), control->pos()), control->size());
}

// The designed heart line: the low end, "to" and the high end, each sized to its designed text.
constexpr int kHeartLowLeft = 128;
constexpr int kHeartJoinerLeft = 168;
constexpr int kHeartHighLeft = 200;
constexpr int kHeartLineTop = 32;

// The gap from a part of the designed heart line, sized to its text as a label of the line's font
// sizes itself, to the next part.
int DesignedGap(const QLabel* lineLabel, int left, const QString& designedText, int nextLeft) {
    QLabel designed(designedText);
    // The size hint depends on the font, so the line's own font must be set before it is asked
    // for.
    designed.setFont(lineLabel->font());
    return nextLeft - left - designed.sizeHint().width();
}

// A result label shows a form of the whole result that reads as it, sized to that form, and keeps
// the whole text as its text, its tool tip when shortened, its accessible name and what "Copy"
// copies; "Show Working" follows "Copy".
void VerifyShowsResult(halvorix::ui::ResultLabel* result, const QString& whole) {
    QCOMPARE(result->text(), whole);
    const QString shown = result->shownText();
    // MisreadingOf() gives an empty text when the shown form stands for the same number as the
    // whole one; otherwise its text becomes the failure message.
    QVERIFY2(MisreadingOf(shown, whole).isEmpty(), qPrintable(MisreadingOf(shown, whole)));
    QCOMPARE(result->toolTip(), shown == whole ? QString() : whole);
    QCOMPARE(result->size(), result->sizeHint());
    QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name), whole);
    QCOMPARE(result->contextMenuPolicy(), Qt::ActionsContextMenu);
    // Exactly two actions, "Copy" first and "Show Working" last. Other tests fetch them by
    // constFirst() and constLast(), so a third action or another order would mislead those as
    // well.
    QCOMPARE(result->actions().size(), 2);
    QAction* copy = result->actions().constFirst();
    QCOMPARE(copy->text(), QStringLiteral("Copy"));
    QCOMPARE(result->actions().constLast()->text(), QStringLiteral("Show Working"));
    QVERIFY(result->actions().constLast()->isEnabled());
    // Emptied first, so that the same text left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
}

// Input lists alternate a control's name and its text. With first 0 this picks the names:
// {"Edit1", "5", "Edit2", "3"} gives {"Edit1", "Edit2"}.
QStringList EveryOther(const QStringList& items, qsizetype first) {
    QStringList picked;
    for (qsizetype i = first; i < items.size(); i += 2) {
        picked << items[i];
    }
    return picked;
}

// Chooses an item of the Angles menu, "Radians1" or "Degrees1", as a user does with the mouse.
void ChooseAngles(const QString& unit) {
    ChooseMenuItem(MainForm, QStringLiteral("Angles1"), unit);
}

// Types the texts and clicks the button on its page.
void Calculate(const QString& button, const QStringList& inputs) {
    auto* calculate = Find<QPushButton>(MainForm, button);
    ShowPageOf(calculate);
    TypeAll(inputs);
    Click(calculate);
}

// A calculator group for Enter: the texts that make it calculate, every box and list of the
// group, its button, and a result it shows.
struct EnterGroup {
    const char* name;
    QStringList inputs;
    QStringList boxes;
    QString button;
    QString label;
    QString result;
};

// Built once and handed out by reference, so the groups stay valid for the whole run. The expected
// results follow from the inputs: the term is 2 + (5 - 1) * 3 = 14, and the low end of the heart
// range is 70 plus 0.6 of 220 - 20 - 70 = 130, which makes 148.
const QList<EnterGroup>& EnterGroups() {
    static const QList<EnterGroup> groups = {
        {"angle",
         {"Edit1", "5", "Edit2", "3", "Edit3", "4"},
         {"Edit1", "Edit2", "Edit3"},
         "CalcButton",
         "Label2",
         "1.57079637050629"},
        {"side",
         {"EditAng", "2", "EditSide1", "5", "EditSide2", "7"},
         {"EditAng", "EditSide1", "EditSide2"},
         "SSAButton",
         "Label1",
         "10.1553077697754"},
        {"area",
         {"Edit4", "0.5", "Edit5", "2", "Edit6", "3"},
         {"Edit4", "Edit5", "Edit6"},
         "Button4",
         "Label9",
         "1.43827664852142"},
        {"ambiguous case",
         {"Edit7", "0.5", "Edit8", "10", "Edit9", "6"},
         {"Edit7", "Edit8", "Edit9"},
         "Button6",
         "AngLabel1",
         "12.3834719657898"},
        {"quadratic",
         {"EditA", "1", "EditB", "-3", "EditC", "2"},
         {"EditA", "EditB", "EditC"},
         "QuadButton",
         "Sol1",
         "2"},
        {"distance",
         {"EditX1", "0", "EditY1", "0", "EditX2", "1", "EditY2", "2"},
         {"EditX1", "EditY1", "EditX2", "EditY2"},
         "DistCalc",
         "AnsLabel",
         "2.23606797749979"},
        {"common factor",
         {"Edit10", "12", "Edit11", "18"},
         {"Edit10", "Edit11"},
         "Button7",
         "Label15",
         "6"},
        {"term",
         {"Edit12", "2", "Edit13", "5", "Edit14", "3", "Select1", "Arithmetic Sequence"},
         {"Select1", "Edit12", "Edit13", "Edit14"},
         "ArCalcButton",
         "Label21",
         "14"},
        {"step",
         {"Select2", "Arithmetic Sequence", "Edit15", "2", "Edit16", "5", "Edit17", "8"},
         {"Edit15", "Edit16", "Edit17", "Select2"},
         "SeqCalcButton",
         "Label23",
         "3"},
        {"heart",
         {"RHREdit", "70", "AgeEdit", "20"},
         {"RHREdit", "AgeEdit"},
         "Button9",
         "LowLabel",
         "148"},
    };
    return groups;
}

// Gives the box or list the keyboard focus in the active main window, as a click would.
void FocusOn(QWidget* box) {
    MainForm->activateWindow();
    // A window gets the focus only once the window system has made it active, which happens some
    // time after the request. Until then QApplication::focusWidget() would be null and a key sent
    // to it would have no receiver. The helper returns no value to check, so it ends the run with
    // qFatal.
    if (!QTest::qWaitForWindowActive(MainForm)) {
        qFatal("the main window does not become active");
    }
    box->setFocus();
}

// Presses Enter, or keypad Enter, in a box or list: the key goes where the keyboard focus is.
void PressEnter(QWidget* box, bool keypad) {
    FocusOn(box);
    QTest::keyClick(QApplication::focusWidget(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                    keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

// Where a control lies on the main window's client area.
QRect PlaceOnClientArea(const QWidget* control) {
    return QRect(control->mapTo(MainForm->centralWidget(), QPoint(0, 0)), control->size());
}

// The other item of the Angles menu.
QString OtherUnit(const QString& unit) {
    return unit == QLatin1String("Degrees1") ? QStringLiteral("Radians1")
                                             : QStringLiteral("Degrees1");
}

// Presses each key where the keyboard is: in an open menu, or else on the focused control.
void PressKeys(const QList<int>& keys) {
    for (const int key : keys) {
        QWidget* receiver = QApplication::activePopupWidget();
        QTest::keyClick(receiver != nullptr ? receiver : QApplication::focusWidget(), Qt::Key(key));
    }
}

// The working of the run, as the main window keeps it.
const halvorix::ui::WorkingController* WorkingOfTheRun() {
    const auto* view = MainForm->findChild<halvorix::ui::WorkingController*>();
    if (view == nullptr) {
        qFatal("the main window keeps no working");
    }
    return view;
}

// The entries of the working, each the lines of a calculation, its heading first.
QList<QStringList> Entries() {
    QList<QStringList> entries;
    for (const std::vector<std::string>& entry : WorkingOfTheRun()->log().entries()) {
        entries << LinesOf(entry);
    }
    return entries;
}

// The working lines that the golden working files, which the probe checks, hold for the first
// case with these fields in the angle unit (the Angles menu item's name).
QStringList ProbeWorking(const QStringList& probeCase, const QString& unit) {
    const QString wanted = unit == QLatin1String("Degrees1") ? QStringLiteral("# angles: degrees")
                                                             : QStringLiteral("# angles: radians");
    const QString caseLine = probeCase.join(QLatin1Char('\t'));
    const QString workingLine = QStringLiteral(">\tworking\t");
    for (const char* name : {"working.tsv", "working_angles.tsv"}) {
        QFile cases(QStringLiteral(HALVORIX_CASES_FOLDER "/") + QLatin1String(name));
        if (!cases.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qFatal("cannot read %s", name);
        }
        const QStringList lines = QString::fromUtf8(cases.readAll()).split(QLatin1Char('\n'));
        // A file starts in radians, as the probe does.
        QString angles = QStringLiteral("# angles: radians");
        // The unit comments apply to the lines after them, so the latest one is kept while
        // reading. A case that stands in the files under both units is then found under the wanted
        // one.
        for (qsizetype at = 0; at < lines.size(); ++at) {
            if (lines[at].startsWith(QLatin1String("# angles: "))) {
                angles = lines[at];
            }
            if (angles != wanted || lines[at] != caseLine) {
                continue;
            }
            // The case's answer lines: reports, working lines and the outcome.
            QStringList working;
            // The answers of a case are the lines starting with '>' right after it. The first
            // other line ends them, and only the working lines among them are kept, without their
            // prefix.
            for (qsizetype line = at + 1; line < lines.size() && lines[line].startsWith('>');
                 ++line) {
                if (lines[line].startsWith(workingLine)) {
                    working << lines[line].mid(workingLine.size());
                }
            }
            return working;
        }
    }
    // Ends the run and does not return, so no value is needed after it. A row whose case is in
    // neither file fails loudly here instead of comparing with an empty working.
    qFatal("no case %s", qPrintable(probeCase.join(QLatin1Char(' '))));
}

// How many entries the working held each time a message box came up, while it lives.
class EntriesAtEachBox : public QObject {
public:
    // A filter on the application object sees the events of every object in its thread, so boxes
    // need not be known beforehand. QObject removes the filter when this object is destroyed.
    EntriesAtEachBox() { qApp->installEventFilter(this); }
    const QList<qsizetype>& counts() const { return m_counts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The Show event arrives as the box comes up, while the click that caused it is still
        // being handled. The count therefore tells whether the entry was already written at that
        // moment.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) {
            m_counts << Entries().size();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<qsizetype> m_counts;
};

// How far a colour lies from another, over its three channels.
int ColourDistance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// Whether the label's text is drawn dimmed: it shows, and no pixel of it comes more than five
// sixths of the way from its background to its own colour. Antialiased letters in their own
// colour come nearly all the way, dimmed ones two thirds at most.
bool DrawnDimmed(halvorix::ui::ResultLabel* label) {
    const QColor background = label->palette().color(label->backgroundRole());
    const int ownDistance =
        ColourDistance(label->palette().color(label->foregroundRole()), background);
    const QImage pixels = Pixels(label->grab());
    int farthest = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            farthest = std::max(farthest, ColourDistance(pixels.pixelColor(x, y), background));
        }
    }
    // Five sixths in whole numbers. For black on white the own distance is 765, so a farthest
    // pixel at 637 or less counts as dimmed: two thirds is 510 and passes, full black at 765 does
    // not. The first condition keeps a label that shows no text from counting as dimmed.
    return farthest > 0 && 6 * farthest <= 5 * ownDistance;
}

// What a result label tells of the result it shows: its text, how it is drawn, its tool tip and
// its accessible description, without the directional isolates around a quoted text.
QStringList ResultState(halvorix::ui::ResultLabel* label) {
    const QString description =
        QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description);
    return {label->text(), DrawnDimmed(label) ? "dimmed" : "not dimmed",
            ReadableText(label->toolTip()), ReadableText(description)};
}

// Presses a button as assistive technology does, with no key or mouse event.
void PressAccessibly(QAbstractButton* button) {
    QAccessibleInterface* pressable = QAccessible::queryAccessibleInterface(button);
    pressable->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Unicode's directional formatting characters in a text, in order: the marks, the embeddings and
// overrides with the character that ends them, and the isolates with the one that closes them.
QString DirectionalFormatting(const QString& text) {
    const QString formatting =
        QStringLiteral("\u200E\u200F\u061C\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069");
    QString found;
    for (const QChar character : text) {
        if (formatting.contains(character)) {
            found += character;
        }
    }
    return found;
}

// How the picture's description ends whenever a case is drawn: what each side is.
QString SidesDescribed() {
    return QStringLiteral(
        "; side B runs along the base from angle A, and side C swings about its far end");
}

} // namespace

// QTest runs the slots in the order declared here, and tests share what the boxes and labels hold
// unless they call StartAgain(). The test calculators() comes first because some of its rows read
// boxes that still hold their designed texts; a test moved before it that types into them would
// break those rows.
class TestCalculators : public ProgramWindowsTest {
    Q_OBJECT

private slots:
    void calculators_data();
    void calculators();
    void ambiguousPicture_data();
    void ambiguousPicture();
    void longestResults_data();
    void longestResults();
    void heartLineReadsAsOneLine_data();
    void heartLineReadsAsOneLine();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void quotedTextCannotReorderTheMessage_data();
    void quotedTextCannotReorderTheMessage();
    void stepFeedsTheTermCalculator();
    void kindPickedFromTheList();
    void twoFailingClicksShowTwoBoxes();
    void decimalSeparatorFollowsTheLocale();
    void anglesInEachUnit_data();
    void anglesInEachUnit();
    void angleResultCarriesTheDegreeSignWhole();
    void beyondAnyTriangle_data();
    void beyondAnyTriangle();
    void degreesHintOncePerPageInRadiansOnly();
    void degreesHintGoesWithTheNextStep_data();
    void degreesHintGoesWithTheNextStep();
    void noResultOfTheOtherUnit_data();
    void noResultOfTheOtherUnit();
    void toolTipFollowsItsResult_data();
    void toolTipFollowsItsResult();
    void stepShortenedLeftOfItsButton_data();
    void stepShortenedLeftOfItsButton();
    void resultLabelShowsOnlyItsOwnText_data();
    void resultLabelShowsOnlyItsOwnText();
    void enterComputes_data();
    void enterComputes();
    void enterReturnsToTheBoxAfterABox_data();
    void enterReturnsToTheBoxAfterABox();
    void workingAsTheProbeWritesIt_data();
    void workingAsTheProbeWritesIt();
    void failureEntryNamesTheText_data();
    void failureEntryNamesTheText();
    void angleWorkingSaysItsUnit_data();
    void angleWorkingSaysItsUnit();
    void earlierResultStandsBack_data();
    void earlierResultStandsBack();
    void showWorkingOpensAtTheResultsEntry();
    void showWorkingFollowsAResultIntoTheNewUnit();
    void showWorkingIsOffOnceCleared();
    void bindingFollowsTheRegistry_data();
    void bindingFollowsTheRegistry();
    void everyCalculatorIsBoundOnce();
    void cleanup();
};

// Rows run in order: a failing row follows a successful one of the same calculator, so "results
// unchanged" means the earlier results stay. A notice, which says that there is no result, brings
// back the designed texts of its labels.
void TestCalculators::calculators_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("outputs");
    // An empty list means that the outputs must stay as they were before the click, not that they
    // are empty.
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QList<SeenBox>>("boxes");

    const QStringList angle = {"Label2"};
    QTest::newRow("angle: a fresh box still holds its designed text")
        << "CalcButton" << QStringList{"Edit1", "Side Across From Angle"} << angle << QStringList{}
        << QList{FailureBox("'Side Across From Angle' is not a valid floating point value.")};
    // The exact value is 1.5707963267949. The label shows the single real nearest to it, written
    // to fifteen digits, hence 1.57079637050629.
    QTest::newRow("angle: sides 5, 3, 4 make a right angle")
        << "CalcButton" << QStringList{"Edit1", "5", "Edit2", "3", "Edit3", "4"} << angle
        << QStringList{"1.57079637050629"} << QList<SeenBox>{};
    QTest::newRow("angle: an empty box")
        << "CalcButton" << QStringList{"Edit1", ""} << angle << QStringList{}
        << QList{FailureBox("'' is not a valid floating point value.")};
    // The first box is the side across from the angle: acos((4 * 4 + 5 * 5 - 3 * 3) / (2 * 4 * 5))
    // = acos(0.8).
    QTest::newRow("angle: sides 3, 4, 5")
        << "CalcButton" << QStringList{"Edit1", "3", "Edit2", "4", "Edit3", "5"} << angle
        << QStringList{"0.643501102924347"} << QList<SeenBox>{};
    // The zero is one of the two sides beside the angle, so the divisor 2 * 0 * 4 is zero while
    // the numerator, 16 - 25, is not.
    QTest::newRow("angle: a zero side divides by zero")
        << "CalcButton" << QStringList{"Edit1", "5", "Edit2", "0", "Edit3", "4"} << angle
        << QStringList{} << QList{FailureBox("Floating point division by zero.")};
    // The cosine would be (9 + 16 - 100) / 24 = -3.125, outside the range of acos. This ends in a
    // math error box and a result, unlike the failures, which leave the label alone.
    QTest::newRow("angle: sides that make no triangle report acos, then show NAN")
        << "CalcButton" << QStringList{"Edit1", "10", "Edit2", "3", "Edit3", "4"} << angle
        << QStringList{"NAN"} << QList{MathErrorBox("acos: DOMAIN error")};

    const QStringList side = {"Label1"};
    QTest::newRow("side: angle 2 between sides 5 and 7")
        << "SSAButton" << QStringList{"EditAng", "2", "EditSide1", "5", "EditSide2", "7"} << side
        << QStringList{"10.1553077697754"} << QList<SeenBox>{};
    // The largest single real is about 3.4E38, so 1e39 cannot be held although it is a valid
    // number as text.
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
    // Each side fits a single real, but their product of 1E60 does not, so the overflow comes from
    // the calculation and not from reading a box.
    QTest::newRow("area: an area beyond the single range")
        << "Button4" << QStringList{"Edit4", "1", "Edit5", "1e30", "Edit6", "1e30"} << area
        << QStringList{} << QList{FailureBox("Floating point overflow.")};

    const QStringList candidates = {"AngLabel1", "AngLabel2"};
    // Side C must reach the other arm of the angle: 10 * sin(0.5) is about 4.79, and 4 is shorter.
    // With 6, in the next row, it reaches it twice.
    QTest::newRow("ambiguous: no real values on a fresh page")
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "10", "Edit9", "4"} << candidates
        << QStringList{} << QList{NoticeBox("No Real Values.", "Nope, not gonna happen...")};
    // The two candidates are 10 * cos(0.5) = 8.776 plus and minus sqrt(36 - 4.794 * 4.794) =
    // 3.608.
    QTest::newRow("ambiguous: two triangles")
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "10", "Edit9", "6"} << candidates
        << QStringList{"12.3834719657898", "5.16817903518677"} << QList<SeenBox>{};
    QTest::newRow("ambiguous: no real values brings back the designed texts")
        << "Button6" << QStringList{"Edit7", "2", "Edit8", "5", "Edit9", "3"} << candidates
        << QStringList{"Possible Angle...", "Possible Angle..."}
        << QList{NoticeBox("No Real Values.", "Nope, not gonna happen...")};
    // Side C is longer than side B, so the second candidate is negative: 2.633 - 4.789. Its label
    // then says so in words instead of showing a number.
    QTest::newRow("ambiguous: one triangle")
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "3", "Edit9", "5"} << candidates
        << QStringList{"7.42141771316528", "Negative Number"} << QList<SeenBox>{};
    QTest::newRow("ambiguous: a huge angle is an invalid operation")
        << "Button6" << QStringList{"Edit7", "1e16", "Edit8", "3", "Edit9", "4"} << candidates
        << QStringList{} << QList{FailureBox("Invalid floating point operation.")};

    const QStringList roots = {"Sol1", "Sol2"};
    // Nothing is typed, so the boxes hold the texts of the form. The message names 'A', which
    // shows that the boxes are read from the first coefficient on.
    QTest::newRow("quadratic: a fresh box still holds its designed text")
        << "QuadButton" << QStringList{} << roots << QStringList{}
        << QList{FailureBox("'A' is not a valid floating point value.")};
    QTest::newRow("quadratic: roots 2 and 1")
        << "QuadButton" << QStringList{"EditA", "1", "EditB", "-3", "EditC", "2"} << roots
        << QStringList{"2", "1"} << QList<SeenBox>{};
    QTest::newRow("quadratic: no x intercepts brings back the designed texts")
        << "QuadButton" << QStringList{"EditA", "1", "EditB", "0", "EditC", "1"} << roots
        << QStringList{"Possible Solution...", "Possible Solution..."}
        << QList{NoticeBox("There are no X intercepts.", "No Ints.")};
    // With A zero and B positive the numerator -2 + sqrt(4) is zero as well, which is an invalid
    // operation. In the next row B is negative, so the numerator is 2 + 2 = 4 and the same zero
    // divisor gives a division by zero.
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
    // Only the first box is typed into. The others keep the coordinates of the row before, so the
    // failure can come from this one alone.
    QTest::newRow("distance: a coordinate beyond the single range")
        << "DistCalc" << QStringList{"EditX1", "1e39"} << distance << QStringList{}
        << QList{FailureBox("Floating point overflow.")};

    const QStringList factor = {"Label15"};
    QTest::newRow("factor: 12 and 18") << "Button7" << QStringList{"Edit10", "12", "Edit11", "18"}
                                       << factor << QStringList{"6"} << QList<SeenBox>{};
    QTest::newRow("factor: a real is no integer")
        << "Button7" << QStringList{"Edit10", "1.5", "Edit11", "18"} << factor << QStringList{}
        << QList{FailureBox("'1.5' is not a valid integer value.")};
    // The factor of two negative numbers is positive.
    QTest::newRow("factor: two negatives")
        << "Button7" << QStringList{"Edit10", "-4", "Edit11", "-6"} << factor << QStringList{"2"}
        << QList<SeenBox>{};
    // 0x10 is 16, and the greatest common factor of 16 and 24 is 8. Read as decimal digits it
    // would give another result or fail.
    QTest::newRow("factor: hexadecimal")
        << "Button7" << QStringList{"Edit10", "0x10", "Edit11", "24"} << factor << QStringList{"8"}
        << QList<SeenBox>{};

    const QStringList term = {"Label21"};
    // Start 2, position 5 and step 3, shared by the rows that differ in the kind. The arithmetic
    // term is 2 + (5 - 1) * 3 = 14.
    const QStringList arithmeticTerm = {"Edit12", "2", "Edit13", "5", "Edit14", "3"};
    QTest::newRow("term: no kind chosen")
        << "ArCalcButton" << arithmeticTerm + QStringList{"Select1", "Choose Sequence Type..."}
        << term << QStringList{} << QList{NoticeBox("Please Select a Sequence Type.", "Error")};
    QTest::newRow("term: arithmetic")
        << "ArCalcButton" << arithmeticTerm + QStringList{"Select1", "Arithmetic Sequence"} << term
        << QStringList{"14"} << QList<SeenBox>{};
    // The designed text comes back although the row before left 14 there: a notice says that there
    // is no result, so the old one must not stay.
    QTest::newRow("term: a kind in lower case counts as none and brings back the designed text")
        << "ArCalcButton" << arithmeticTerm + QStringList{"Select1", "arithmetic sequence"} << term
        << QStringList{"Answer is..."}
        << QList{NoticeBox("Please Select a Sequence Type.", "Error")};
    // Two things are wrong at once, a number and the kind. The box names the number, so the
    // numbers come first. The step calculator has the opposite order, which its first row checks
    // in the same way.
    QTest::newRow("term: the numbers are read before the kind")
        << "ArCalcButton"
        << QStringList{"Edit12", "Starting Number", "Select1", "Choose Sequence Type..."} << term
        << QStringList{}
        << QList{FailureBox("'Starting Number' is not a valid floating point value.")};
    QTest::newRow("term: geometric")
        << "ArCalcButton"
        << QStringList{"Edit12", "3", "Edit13", "5", "Edit14", "2", "Select1", "Geometric Sequence"}
        << term << QStringList{"48"} << QList<SeenBox>{};

    // The step calculator writes its result twice, into the "Step" box of the term calculator and
    // into its own label, so both are checked.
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
    // The ratio is the second term over the first, 1 / 3, shown as the nearest single real.
    QTest::newRow("step: geometric")
        << "SeqCalcButton"
        << QStringList{"Select2", "Geometric Sequence", "Edit15", "3", "Edit16", "1"} << step
        << QStringList{"0.333333343267441", "0.333333343267441"} << QList<SeenBox>{};
    // This calculator reads its terms as variants, so a text that is no number gives another
    // message than in the other calculators, one that does not quote the text.
    QTest::newRow("step: a term that is no number")
        << "SeqCalcButton"
        << QStringList{"Select2", "Arithmetic Sequence", "Edit15", "abc", "Edit16", "5"} << step
        << QStringList{} << QList{FailureBox("Invalid variant type conversion.")};

    const QStringList heartLine = {"LowLabel", "HighLabel"};
    QTest::newRow("heart: a fresh box still holds its designed text")
        << "Button9" << QStringList{} << heartLine << QStringList{}
        << QList{FailureBox("'RHR' is not a valid floating point value.")};
    // With 220 - 20 - 70 = 130, the ends are 70 + 0.6 * 130 = 148 and 70 + 0.9 * 130 = 187. The
    // labels are listed low end first.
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
    // Taken after the typing and just before the click, so that a row which expects no change
    // compares with what the click found.
    const QStringList before = TextsOf(MainForm, outputs);

    // Made after the typing, so it holds the boxes of this click alone. Its list is compared whole
    // below: a second box, or one where none is expected, fails the row.
    const MessageBoxRecorder recorder;
    Click(calculate);

    QCOMPARE(recorder.boxes(), boxes);
    QCOMPARE(TextsOf(MainForm, outputs), results.isEmpty() ? before : results);
    for (const QLabel* label : FindLabels(outputs)) {
        // A label must be resized with each new text. One that kept an older, narrower size would
        // cut the number off.
        QCOMPARE(label->size(), label->sizeHint());
    }
    // The click must not rewrite the boxes it read. The names come from the inputs, so the "Step"
    // box that the step calculator fills is not among them.
    QCOMPARE(TextsOf(MainForm, inputNames), typed);
    // Asks the window for its focus widget and not the application, so the check does not depend
    // on the window being active.
    QCOMPARE(MainForm->focusWidget(), calculate);
}

// Rows run in order, after a case drawn to scale: the picture follows each calculation that
// succeeds, after its notice if it has one, and a failure leaves it as it was.
void TestCalculators::ambiguousPicture_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QList<SeenBox>>("boxes");
    QTest::addColumn<QString>("description"); // empty: the picture stays as it was
    const QString sides = SidesDescribed();
    QTest::newRow("two triangles are drawn")
        << QStringList{"Edit7", "0.5", "Edit8", "10", "Edit9", "6"} << QList<SeenBox>{}
        << "Two triangles fit: the third side is 12.3834719657898 or 5.16817903518677" + sides;
    // Only side B is typed; the angle and side C stay from the row before. The next row needs that
    // as well, because it types no angle.
    QTest::newRow("a failure leaves the picture as it was")
        << QStringList{"Edit8", "Side B"}
        << QList{FailureBox("'Side B' is not a valid floating point value.")} << "";
    QTest::newRow("no real values: the notice, then the arc falling short")
        << QStringList{"Edit8", "10", "Edit9", "4"}
        << QList{NoticeBox("No Real Values.", "Nope, not gonna happen...")}
        << "No triangle fits: side C does not reach the other arm of angle A" + sides;
    // With side B at -10 both candidates are negative, about -8.78 plus and minus 3.61, so there
    // is no length to draw.
    QTest::newRow("a side that is not positive brings back the designed diagram")
        << QStringList{"Edit8", "-10", "Edit9", "6"} << QList<SeenBox>{}
        << "Not drawn to scale: side B is not positive; the results are Negative Number and "
           "Negative Number";
}

void TestCalculators::ambiguousPicture() {
    QFETCH(QStringList, inputs);
    QFETCH(QList<SeenBox>, boxes);
    QFETCH(QString, description);
    auto* calculate = Find<QPushButton>(MainForm, "Button6");
    auto* picture = Find<halvorix::ui::AmbiguousCasePicture>(MainForm, "Image5");
    ShowPageOf(calculate);
    TypeAll(inputs);
    const QString descriptionBefore = picture->accessibleDescription();
    // Both the picture and its description are kept, since a failure must change neither: what is
    // drawn and what a screen reader says have to stay together.
    const QImage pictureBefore = picture->grab().toImage();

    const MessageBoxRecorder recorder;
    Click(calculate);

    QCOMPARE(recorder.boxes(), boxes);
    QCOMPARE(picture->accessibleDescription(),
             description.isEmpty() ? descriptionBefore : description);
    const QImage pictureAfter = picture->grab().toImage();
    // Holds in both directions. A row with a description must redraw the picture, and a row
    // without one must leave every pixel as it was.
    QCOMPARE(pictureAfter == pictureBefore, description.isEmpty());
    QCOMPARE(pictureAfter.devicePixelRatio(), picture->devicePixelRatioF());
}

// The longest texts each result label gets. "shortened" tells whether the whole text is wider
// than the label's room with the fonts the program asks for.
void TestCalculators::longestResults_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("angle: a sliver of a triangle")
        << "CalcButton" << QStringList{"Edit1", "1E-7", "Edit2", "1", "Edit3", "1"} << "Label2"
        << "9.99600260342959E-8" << false;
    QTest::newRow("side: tiny sides")
        << "SSAButton" << QStringList{"EditAng", "1", "EditSide1", "1E-20", "EditSide2", "2E-20"}
        << "Label1"
        << "1.68487110345348E-20" << false;
    QTest::newRow("area: tiny sides")
        << "Button4" << QStringList{"Edit4", "1", "Edit5", "1E-20", "Edit6", "1E-20"} << "Label9"
        << "4.20739863913526E-41" << true;
    QTest::newRow("ambiguous: a tiny first candidate")
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "1E-30", "Edit9", "1E-30"}
        << "AngLabel1"
        << "1.75516522176645E-30" << true;
    // The same inputs as the row before, read from the other label. With sides of equal length the
    // second candidate would be 0 in exact arithmetic, which is no side, so the label shows the
    // words, and these fit whole.
    QTest::newRow("ambiguous: no second candidate")
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "1E-30", "Edit9", "1E-30"}
        << "AngLabel2"
        << "Negative Number" << false;
    // One set of coefficients gives both labels their longest kind of text. The square root is
    // about 1.1E-14, so the roots are 1E-14 / -6 and -1.2E-14 / -6. As A is negative, the first
    // label gets the negative root.
    const QStringList tinyRoots = {"EditA", "-3", "EditB", "1E-15", "EditC", "1E-29"};
    QTest::newRow("quadratic: a tiny negative root") << "QuadButton" << tinyRoots << "Sol1"
                                                     << "-1.66666670800553E-15" << true;
    QTest::newRow("quadratic: a tiny positive root") << "QuadButton" << tinyRoots << "Sol2"
                                                     << "2.00000000725499E-15" << true;
    QTest::newRow("distance: a tiny distance")
        << "DistCalc"
        << QStringList{"EditX1", "0", "EditY1", "0", "EditX2", "1E-30", "EditY2", "2.5E-30"}
        << "AnsLabel"
        << "2.69258241210564E-30" << true;
    // The factor of any positive number and 0 is that number, so the largest 32-bit integer comes
    // out unchanged, with ten digits.
    QTest::newRow("factor: the largest integer")
        << "Button7" << QStringList{"Edit10", "2147483647", "Edit11", "0"} << "Label15"
        << "2147483647" << false;
    // The single real nearest to 0.1 is 0.100000001490116, and four steps of it added to 1 make
    // the long text from very short inputs.
    QTest::newRow("term: a single step of 0.1")
        << "ArCalcButton" << QStringList{"Edit12", "1",   "Edit13",  "5",
                                         "Edit14", "0.1", "Select1", "Arithmetic Sequence"}
        << "Label21"
        << "1.40000000596046" << true;
    // 1E-300 vanishes beside 0.1, so the difference is the single real of -0.1, with its sign and
    // fifteen digits.
    QTest::newRow("step: shortened to the room left of its button")
        << "SeqCalcButton"
        << QStringList{"Select2", "Arithmetic Sequence", "Edit15", "0.1", "Edit16", "1E-300"}
        << "Label23"
        << "-0.100000001490116" << true;
}

// A result that fits shows whole; one that does not shows a shortened form within its room that
// reads as the same number, never over another text, with the whole text as its tool tip. Its
// accessible name and "Copy" always give the whole text.
void TestCalculators::longestResults() {
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QString, label);
    QFETCH(QString, whole);
    QFETCH(bool, shortened);
    auto* calculate = Find<QPushButton>(MainForm, button);
    ShowPageOf(calculate);
    TypeAll(inputs);
    Click(calculate);
    auto* result = Find<halvorix::ui::ResultLabel>(MainForm, label);

    // Fails both when a wide text is not shortened and when one that fits is. The second case
    // matters because a shortened number hides digits without need.
    QCOMPARE(result->shownText() != whole, shortened);
    VerifyShowsResult(result, whole);
    const QWidget* container = result->parentWidget();
    QVERIFY(container->contentsRect().contains(result->geometry()));
    for (const QWidget* other : TextsBeside(result)) {
        // Another control may cover the same place as long as it is hidden, so only those not
        // hidden are compared.
        QVERIFY2(other->isHidden() || !PlaceIn(container, other).intersects(result->geometry()),
                 qPrintable(other->objectName()));
    }
}

void TestCalculators::heartLineReadsAsOneLine_data() {
    QTest::addColumn<QString>("resting");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("lowShown");
    QTest::addColumn<QString>("highShown");
    // Whether the font of the two ends is compressed, which is expected where even the shortest
    // forms are too wide. It goes with shortened numbers in these rows but does not follow from
    // them.
    QTest::addColumn<bool>("narrowed");
    // Whether "to" and the high end stand at their designed places. The low end must stand at its
    // own in each row, so it needs no column.
    QTest::addColumn<bool>("asDesigned");
    QTest::newRow("whole numbers stand at their designed places") << "70"
                                                                  << "20"
                                                                  << "148"
                                                                  << "187"
                                                                  << "148"
                                                                  << "187" << false << true;
    QTest::newRow("rates with decimals are shortened to fit the panel, gaps kept")
        << "72.4"
        << "45"
        << "133.960000610352"
        << "164.740000152588"
        << "133…"
        << "164…" << false << false;
    // The resting rate of 1e15 is tiny beside the age, so the ends are 0.6 and 0.9 of 3E20. Both
    // shown forms are down to one digit and the exponent, which must not be dropped, since without
    // it the number would read as another.
    QTest::newRow("two exponents too wide even in their narrowest forms: narrowed")
        << "1e15"
        << "-3e20"
        << "1.80000403607353E20"
        << "2.70000105411036E20"
        << "1…E20"
        << "2…E20" << true << false;
    // With age 220 the two constants cancel, which leaves 1E-20 less nothing: the ends are 0.6E-20
    // - 1E-20 and 0.9E-20 - 1E-20. Both need a sign and a two-digit negative exponent.
    QTest::newRow("two tiny negative ends keep their exponents") << "-1e-20"
                                                                 << "220"
                                                                 << "-3.99999987306209E-21"
                                                                 << "-9.99999968265522E-22"
                                                                 << "-3…E-21"
                                                                 << "-9…E-22" << true << false;
    // Cutting 5876675.084375 within its whole part would make it read as a smaller number, so the
    // shown form changes to exponent notation, which the whole text does not use.
    QTest::newRow("seven digits before the separator: exponent notation")
        << "-123456.789"
        << "-9876543.21"
        << "5876675.084375"
        << "8876741.02109375"
        << "5…E6"
        << "8…E6" << false << false;
    QTest::newRow("a huge age puts both ends far below zero") << "70"
                                                              << "1e30"
                                                              << "-6.0000000902848E29"
                                                              << "-9.0000001354272E29"
                                                              << "-6…E29"
                                                              << "-9…E29" << true << false;
    // In exact arithmetic the high end is 450 - 0.9 * 500 = 0, and rounding leaves a tiny negative
    // number. The short low end keeps its form, but the font is narrowed for both ends so that
    // they match.
    QTest::newRow("a tiny high end after its designed place, narrowed")
        << "450"
        << "270"
        << "150"
        << "-1.11022302462516E-14"
        << "150"
        << "-1…E-14" << true << false;
    // The high end is 299 - 0.9 * 335 = -2.5, with a rounding error in the last digit. The shown
    // form keeps -2.50 and marks that more digits follow.
    QTest::newRow("a negative high end with many digits") << "299"
                                                          << "256"
                                                          << "98"
                                                          << "-2.50000000000001"
                                                          << "98"
                                                          << "-2.50…" << false << false;
    QTest::newRow("as many digits as the panel has room for") << "60.5"
                                                              << "35.25"
                                                              << "135.05"
                                                              << "172.325"
                                                              << "135.05"
                                                              << "172…" << false << false;
}

// The low end, "to" and the high end follow each other within the panel, over no other text,
// with at least the designed gaps; each number reads as itself and is kept whole for the tool
// tip, "Copy" and a screen reader.
void TestCalculators::heartLineReadsAsOneLine() {
    QFETCH(QString, resting);
    QFETCH(QString, age);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, lowShown);
    QFETCH(QString, highShown);
    QFETCH(bool, narrowed);
    QFETCH(bool, asDesigned);
    auto* calculate = Find<QPushButton>(MainForm, "Button9");
    ShowPageOf(calculate);
    TypeAll({"RHREdit", resting, "AgeEdit", age});
    Click(calculate);
    auto* lowEnd = Find<halvorix::ui::ResultLabel>(MainForm, "LowLabel");
    const auto* joiner = Find<QLabel>(MainForm, "Label20");
    auto* highEnd = Find<halvorix::ui::ResultLabel>(MainForm, "HighLabel");

    QCOMPARE(lowEnd->shownText(), lowShown);
    QCOMPARE(highEnd->shownText(), highShown);
    VerifyShowsResult(lowEnd, low);
    VerifyShowsResult(highEnd, high);
    // A stretch below kUnstretched means that the font was compressed. The next check asks for the
    // same stretch at both ends, so that the line does not mix two widths of digits.
    QCOMPARE(lowEnd->shownStretch() < halvorix::ui::kUnstretched, narrowed);
    QCOMPARE(highEnd->shownStretch(), lowEnd->shownStretch());

    const QWidget* panel = lowEnd->parentWidget();
    const QList<const QWidget*> line = {lowEnd, joiner, highEnd};
    for (const QWidget* part : line) {
        QVERIFY2(panel->contentsRect().contains(part->geometry()), qPrintable(part->objectName()));
        // Each of the three parts is compared with every other widget of the panel, the other two
        // parts included, so this also shows that they do not overlap each other.
        for (const QObject* child : panel->children()) {
            const auto* other = qobject_cast<const QWidget*>(child);
            QVERIFY2(
                other == nullptr || other == part ||
                    !other->geometry().intersects(part->geometry()),
                qPrintable(part->objectName() + QStringLiteral(" over ") + other->objectName()));
        }
    }
    QCOMPARE(joiner->size(), joiner->sizeHint());
    // QRect::right() is the last column inside the rectangle, so one more is taken off to count
    // the free pixels. A label at 128 that is 30 wide has right() 157, and a neighbour at 168
    // leaves 168 - 157 - 1 = 10.
    QVERIFY2(joiner->x() - lowEnd->geometry().right() - 1 >=
                 DesignedGap(joiner, kHeartLowLeft, QStringLiteral("____"), kHeartJoinerLeft),
             "the gap before \"to\"");
    QVERIFY2(highEnd->x() - joiner->geometry().right() - 1 >=
                 DesignedGap(joiner, kHeartJoinerLeft, QStringLiteral("to"), kHeartHighLeft),
             "the gap after \"to\"");
    QCOMPARE(lowEnd->pos(), QPoint(kHeartLowLeft, kHeartLineTop));
    if (asDesigned) {
        QCOMPARE(joiner->pos(), QPoint(kHeartJoinerLeft, kHeartLineTop));
        QCOMPARE(highEnd->pos(), QPoint(kHeartHighLeft, kHeartLineTop));
    }
}

void TestCalculators::enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("factor");
    // Each row has another first integer, so the factor with 18 changes from 6 to 2 to 3. A key
    // that did nothing would leave the number of the row before and fail.
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "12"
                           << "6";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "10"
                                  << "2";
    QTest::newRow("Space, as ever") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << "15"
                                    << "3";
}

void TestCalculators::enterPressesTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, first);
    QFETCH(QString, factor);
    auto* calculate = Find<QPushButton>(MainForm, "Button7");
    ShowPageOf(calculate);
    TypeAll({"Edit10", first, "Edit11", "18"});
    // Focus given as by the Tab key, without a click, so that the calculation can come from the
    // key press alone.
    calculate->setFocus(Qt::TabFocusReason);
    const qsizetype entries = Entries().size();
    QTest::keyClick(calculate, Qt::Key(key), modifiers);
    QCOMPARE(TextOf(MainForm, "Label15"), factor);
    // One new entry and no more: a key handled both by the button and by a shortcut of the window
    // would calculate twice, which the label alone would not show.
    QCOMPARE(Entries().size(), entries + 1);
}

void TestCalculators::quotedTextCannotReorderTheMessage_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("a right-to-left override")
        << "Button7"
        << "Edit10" << QStringLiteral("\u202E54 abc") << "'54 abc' is not a valid integer value.";
    // U+2069 closes an isolate. Left in the text, it would end the one around the quotation, and
    // the override after it would then act on the rest of the message.
    QTest::newRow("an isolate closed, then a right-to-left override")
        << "CalcButton"
        << "Edit1" << QStringLiteral("\u2069\u202Eabc")
        << "'abc' is not a valid floating point value.";
    QTest::newRow("every directional formatting character")
        << "CalcButton"
        << "Edit1"
        << QStringLiteral(
               "\u200E\u200F\u061C\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069x")
        << "'x' is not a valid floating point value.";
    QTest::newRow("an isolate closed, then right-to-left letters")
        << "CalcButton"
        << "Edit1" << QStringLiteral("\u2069\u05E9\u05DC\u05D5\u05DD")
        << "'\u05E9\u05DC\u05D5\u05DD' is not a valid floating point value.";
    // Letters of a right-to-left script are no formatting characters and belong to what was typed,
    // so they must still be in the message; only their effect on the order must stay inside the
    // quotes.
    QTest::newRow("right-to-left letters stay, within their quotes")
        << "CalcButton"
        << "Edit1" << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 12")
        << "'\u05E9\u05DC\u05D5\u05DD 12' is not a valid floating point value.";
}

// Whatever directional characters a box text holds, the error box reads its message in order. The
// quoted text stands in one isolate that nothing typed can open or close: the box text holds no
// directional formatting character but the isolate's own pair. As the box lays its text out, left
// to right, the closing quote and every character after it stand each to the right of the one
// before, and right of the quoted text.
void TestCalculators::quotedTextCannotReorderTheMessage() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    auto* calculate =
        Find<QPushButton>(MainForm, box == QLatin1String("Edit10") ? "Button7" : "CalcButton");
    ShowPageOf(calculate);
    TypeAll({box, typed});
    const MessageBoxRecorder recorder;
    Click(calculate);
    QCOMPARE(recorder.boxes().size(), 1);
    const QString text = recorder.boxes().constFirst().text;
    QCOMPARE(ReadableText(text), message);
    // The pair found is the one the program puts around the quoted text. Any formatting character
    // left over from the typed text would make this list longer.
    QCOMPARE(DirectionalFormatting(text), QStringLiteral("\u2068\u2069"));

    QTextLayout layout(text, QApplication::font());
    QTextOption leftToRight;
    // Fixes the direction of the paragraph, so that it is not derived from the typed letters.
    leftToRight.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(leftToRight);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // So wide that the text cannot wrap. The horizontal positions compared below mean something
    // only on a single line, and the check of the text length confirms that all of it is on this
    // one.
    line.setLineWidth(std::numeric_limits<int>::max());
    layout.endLayout();
    QCOMPARE(line.textLength(), int(text.size()));
    // Searched from the end and together with the words after it, because the typed text may hold
    // a quote of its own.
    const int closingQuote = int(text.lastIndexOf(QStringLiteral("' is not a valid")));
    // Inside the quotation the order may run right to left, so the positions there need not grow.
    // They must only stay at or before the closing quote.
    for (int at = 0; at < closingQuote; ++at) {
        QVERIFY2(line.cursorToX(at) <= line.cursorToX(closingQuote), qPrintable(text.mid(at)));
    }
    // From the closing quote on, each position must lie strictly to the right of the one before,
    // so no character of the message itself is moved or laid over another.
    for (int at = closingQuote; at < text.size(); ++at) {
        QVERIFY2(line.cursorToX(at) < line.cursorToX(at + 1), qPrintable(text.mid(at)));
    }
}

void TestCalculators::stepFeedsTheTermCalculator() {
    ShowPageOf(Control("SeqCalcButton"));
    // The "Step" box starts with 100, which would give 2 + 4 * 100 = 402. The 14 at the end is
    // reached only if the step calculator has replaced it with 5 - 2 = 3.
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
    // The kind is first set to the text that counts as none, so the calculation succeeds only if
    // picking from the list really changed it. The term is then 3 * 2 * 2 * 2 * 2 = 48.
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
    // A calculation that succeeds comes first, so that the label has a result which the two
    // failures must leave alone.
    Click(calculate);
    TypeAll({"Edit10", "Integer 1"});
    const MessageBoxRecorder recorder;
    Click(calculate);
    Click(calculate);
    const SeenBox failure = FailureBox("'Integer 1' is not a valid integer value.");
    QCOMPARE(recorder.boxes(), (QList{failure, failure}));
    QCOMPARE(TextOf(MainForm, "Label15"), QStringLiteral("6"));
}

// A change of the regional settings reaches the program as Qt's locale-change event.
void TestCalculators::decimalSeparatorFollowsTheLocale() {
    const auto changeLocale = [](const QLocale& locale) {
        QLocale::setDefault(locale);
        // The event is sent and not posted, so it has been handled when the helper returns and the
        // next typing already meets the new separator.
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    };
    auto* calculate = Find<QPushButton>(MainForm, "Button4");
    ShowPageOf(calculate);

    changeLocale(QLocale(QLocale::German, QLocale::Germany));
    // The comma is used both ways: the angle typed as "0,5" is read as one half, and the result
    // comes out with a comma too.
    TypeAll({"Edit4", "0,5", "Edit5", "2", "Edit6", "3"});
    Click(calculate);
    QCOMPARE(TextOf(MainForm, "Label9"), QStringLiteral("1,43827664852142"));

    // Goes back to the C locale, which the other tests need for their texts with a point. Sides 2
    // and 3 are still in their boxes, so only the angle is typed again.
    changeLocale(QLocale::c());
    TypeAll({"Edit4", "0.5"});
    Click(calculate);
    QCOMPARE(TextOf(MainForm, "Label9"), QStringLiteral("1.43827664852142"));
}

void TestCalculators::anglesInEachUnit_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QList<SeenBox>>("boxes");
    const QStringList angle = {"Label2"};
    QTest::newRow("degrees: the angle across from 3 in sides 3, 4, 5")
        << "Degrees1"
        << "CalcButton" << QStringList{"Edit1", "3", "Edit2", "4", "Edit3", "5"} << angle
        << QStringList{"36.8698959350586°"} << QList<SeenBox>{};
    QTest::newRow("degrees: sides 5, 3, 4 make a right angle")
        << "Degrees1"
        << "CalcButton" << QStringList{"Edit1", "5", "Edit2", "3", "Edit3", "4"} << angle
        << QStringList{"90°"} << QList<SeenBox>{};
    // The math error box is the same as in radians; only a number is converted and given a degree
    // sign.
    QTest::newRow("degrees: NAN is no number and carries no unit")
        << "Degrees1"
        << "CalcButton" << QStringList{"Edit1", "10", "Edit2", "3", "Edit3", "4"} << angle
        << QStringList{"NAN"} << QList{MathErrorBox("acos: DOMAIN error")};
    // Two sides of 2 at 60 degrees make an equilateral triangle, so the third side is 2 as well.
    // Read in radians, the same 60 would give another number.
    QTest::newRow("degrees: the side across from 60 between sides 2 and 2")
        << "Degrees1"
        << "SSAButton" << QStringList{"EditAng", "60", "EditSide1", "2", "EditSide2", "2"}
        << QStringList{"Label1"} << QStringList{"2"} << QList<SeenBox>{};
    QTest::newRow("degrees: the area at 30 between sides 2 and 3")
        << "Degrees1"
        << "Button4" << QStringList{"Edit4", "30", "Edit5", "2", "Edit6", "3"}
        << QStringList{"Label9"} << QStringList{"1.5"} << QList<SeenBox>{};
    // 10 * cos(30°) = 8.660 plus and minus sqrt(36 - 25) = 3.317. The results are lengths, so they
    // carry no degree sign.
    QTest::newRow("degrees: the ambiguous case at 30 with sides 10 and 6")
        << "Degrees1"
        << "Button6" << QStringList{"Edit7", "30", "Edit8", "10", "Edit9", "6"}
        << QStringList{"AngLabel1", "AngLabel2"}
        << QStringList{"11.9768803119659", "5.34362864494324"} << QList<SeenBox>{};
    // Lets a user copy an angle result into an angle box. The next radians row shows that the sign
    // is accepted only while degrees are chosen.
    QTest::newRow("degrees: an angle typed with its degree sign, as a result shows it")
        << "Degrees1"
        << "SSAButton" << QStringList{"EditAng", "60°", "EditSide1", "2", "EditSide2", "2"}
        << QStringList{"Label1"} << QStringList{"2"} << QList<SeenBox>{};
    // The outputs are left empty on purpose: the row checks the error box alone, as the label
    // still holds whatever came before.
    QTest::newRow("radians: a degree sign makes no number, as designed")
        << "Radians1"
        << "SSAButton" << QStringList{"EditAng", "60°", "EditSide1", "2", "EditSide2", "2"}
        << QStringList{} << QStringList{}
        << QList{FailureBox("'60°' is not a valid floating point value.")};
    QTest::newRow("radians again: sides 5, 3, 4 as designed")
        << "Radians1"
        << "CalcButton" << QStringList{"Edit1", "5", "Edit2", "3", "Edit3", "4"} << angle
        << QStringList{"1.57079637050629"} << QList<SeenBox>{};
}

// The angle boxes are read in the unit chosen in the Angles menu, and the angle result is shown
// in it; the sides and the area have no unit.
void TestCalculators::anglesInEachUnit() {
    QFETCH(QString, unit);
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, results);
    QFETCH(QList<SeenBox>, boxes);
    // The unit is chosen before the recorder is made, so the boxes compared are those of the
    // calculation.
    ChooseAngles(unit);
    const MessageBoxRecorder recorder;
    Calculate(button, inputs);
    QCOMPARE(recorder.boxes(), boxes);
    QCOMPARE(TextsOf(MainForm, outputs), results);
}

// The degree sign is part of the whole result: its tool tip when it is too wide for its room,
// its accessible name and what "Copy" gives.
void TestCalculators::angleResultCarriesTheDegreeSignWhole() {
    const QString whole = QStringLiteral("36.8698959350586°");
    auto* result = Find<halvorix::ui::ResultLabel>(MainForm, "Label2");
    // The label belongs to the window that other tests share, so its font is kept and put back
    // below.
    const QFont designed = result->font();
    ChooseAngles("Degrees1");
    Calculate("CalcButton", {"Edit1", "3", "Edit2", "4", "Edit3", "5"});
    QCOMPARE(result->text(), whole);
    QCOMPARE(result->shownText(), whole);
    QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name), whole);
    QGuiApplication::clipboard()->clear();
    result->actions().constFirst()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);

    QFont large = designed;
    // Four times the designed height: no room for the whole text.
    large.setPixelSize(44);
    result->setFont(large);
    // The room is worked out when a result is shown, so a new click is needed after the font has
    // changed.
    Click(Find<QPushButton>(MainForm, "CalcButton"));
    // The font goes back before the checks, so that a check which fails and leaves the function
    // does not leave the large font behind. The click at the end then fits the result to the
    // designed font again.
    result->setFont(designed);
    QVERIFY(result->shownText() != whole);
    QCOMPARE(result->toolTip(), whole);
    Click(Find<QPushButton>(MainForm, "CalcButton"));
}

void TestCalculators::beyondAnyTriangle_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("beyond");
    QTest::newRow("an angle meant in degrees") << "30" << true;
    QTest::newRow("a negative angle beyond π") << "-4" << true;
    QTest::newRow("a right angle") << "1.5707963267949" << false;
    // The single real nearest to π is 3.14159274101257, slightly more than π itself. The limit
    // must allow it, or the largest angle that can be typed with fifteen digits would count as too
    // large.
    QTest::newRow("π to fifteen digits reads as π's single real") << "3.14159265358979" << false;
    QTest::newRow("minus π") << "-3.14159265358979" << false;
    // Single reals near π lie about 0.00000024 apart. 3.1415929 is nearer to the one after π's
    // than to π's own, so it is the smallest step beyond the limit.
    QTest::newRow("the single real after π's") << "3.1415929" << true;
    // A common way to write π lies beyond the limit, as 3.1416 is larger than π by more than the
    // spacing of single reals.
    QTest::newRow("π rounded up to four decimals") << "3.1416" << true;
}

void TestCalculators::beyondAnyTriangle() {
    QFETCH(QString, angle);
    QFETCH(bool, beyond);
    QCOMPARE(halvorix::BeyondAnyTriangle(halvorix::ReadSingle(angle.toStdString(), '.')), beyond);
}

// In radians an angle larger than π shows its result as designed, and then a hint beside it,
// once per page in a run; in degrees never.
void TestCalculators::degreesHintOncePerPageInRadiansOnly() {
    // The hint comes once per page in a run, so a run in which no earlier test has used it up is
    // needed.
    StartAgain();
    const auto* hint = Find<halvorix::ui::DegreesHint>(MainForm, "DegreesHint");
    const QString hintText =
        QStringLiteral("The angle was read in radians: 1718.87338539247°. To type angles in "
                       "degrees, choose Angles › Degrees.");
    const QStringList side = {"EditAng", "30", "EditSide1", "2", "EditSide2", "2"};
    const QStringList ambiguous = {"Edit7", "30", "Edit8", "2", "Edit9", "2"};

    // The degrees come first: they must show no hint, and they must not use up the one hint of
    // either page, since both pages show it further down in radians.
    ChooseAngles("Degrees1");
    Calculate("SSAButton", side);
    // 4 * sin(15°) for sides 2 and 2 at 30 degrees. The same boxes read in radians give
    // 2.60115146636963 below, so the number itself tells which unit was used.
    QCOMPARE(TextOf(MainForm, "Label1"), QStringLiteral("1.03527617454529"));
    QVERIFY(hint->isHidden());
    Calculate("Button6", ambiguous);
    QCOMPARE(TextOf(MainForm, "AngLabel1"), QStringLiteral("3.46410155296326"));
    QVERIFY(hint->isHidden());

    ChooseAngles("Radians1");
    Calculate("SSAButton", side);
    const auto* sideResult = Find<QLabel>(MainForm, "Label1");
    QCOMPARE(sideResult->text(), QStringLiteral("2.60115146636963"));
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), hintText);
    // The hint is joined to the description of the result, so that a screen reader gives it with
    // the number it explains.
    QCOMPARE(sideResult->accessibleDescription(), QStringLiteral("Third side. ") + hintText);
    const auto* page = Find<QWidget>(MainForm, "TriangleTrigPage");
    QVERIFY(PlaceOnClientArea(page).contains(PlaceOnClientArea(hint)));
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        // A widget with children is a group or panel that the hint may lie on. Only the controls
        // without children show something the hint must not cover.
        const bool container = control->findChild<QWidget*>() != nullptr;
        QVERIFY2(container || !PlaceOnClientArea(control).intersects(PlaceOnClientArea(hint)),
                 qPrintable(control->objectName()));
    }

    QTest::mouseClick(Find<QLineEdit>(MainForm, "Edit5"), Qt::LeftButton);
    QVERIFY(hint->isHidden());
    QCOMPARE(sideResult->accessibleDescription(), QStringLiteral("Third side"));
    // Again an angle beyond π on the same page. The area is shown as designed, even negative, but
    // the page has already had its hint.
    Calculate("Button4", {"Edit4", "30", "Edit5", "2", "Edit6", "2"});
    QCOMPARE(TextOf(MainForm, "Label9"), QStringLiteral("-1.97606325149536"));
    QVERIFY(hint->isHidden());

    // After the notice of a case without a solution, too, which comes up on the screen and goes;
    // leaving the page takes the hint away.
    const MessageBoxWatcher watcher;
    Calculate("Button6", {"Edit7", "30", "Edit8", "10", "Edit9", "6"});
    QCOMPARE(watcher.boxes(), QList{NoticeBox("No Real Values.", "Nope, not gonna happen...")});
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), hintText);
    FocusOn(Find<QWidget>(MainForm, "Edit8"));
    // Ctrl and Page Down go to the next page of a tab widget, so this leaves the page without a
    // click, which could hide the hint by itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(hint->isHidden());
    QCOMPARE(Find<QLabel>(MainForm, "AngLabel1")->accessibleDescription(),
             QStringLiteral("First possible side"));
}

void TestCalculators::degreesHintGoesWithTheNextStep_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("side");
    // The corrected angle gives 4 * sin(0.25) = 0.98961..., so Enter both calculates again and
    // takes the hint away.
    QTest::newRow("Enter after the angle is corrected")
        << QStringList{"EditAng", "0.5"} << QList<int>{Qt::Key_Return} << "0.989615857601166";
    // Esc closes the hint and nothing else: the result in radians must still be there.
    QTest::newRow("Esc") << QStringList{} << QList<int>{Qt::Key_Escape} << "2.60115146636963";
    // F10 goes to the menu bar, the arrows move to the Angles menu and open it, and Return
    // chooses. The change of unit also calculates the side again, which is why another number is
    // expected.
    QTest::newRow("degrees chosen from the keyboard")
        << QStringList{} << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
        << "1.03527617454529";
}

// The hint of an angle read in radians stays while the student types, and goes with the next
// calculation, with Esc or with a change of unit; the result's description is its own again.
void TestCalculators::degreesHintGoesWithTheNextStep() {
    QFETCH(QStringList, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, side);
    StartAgain();
    // The action is triggered directly, since this test is about what happens after the result and
    // not about the menu.
    Find<QAction>(MainForm, "Radians1")->trigger();
    const auto* hint = Find<halvorix::ui::DegreesHint>(MainForm, "DegreesHint");
    const auto* result = Find<QLabel>(MainForm, "Label1");
    Calculate("SSAButton", {"EditAng", "30", "EditSide1", "2", "EditSide2", "2"});
    QVERIFY(hint->isVisible());
    TypeAll(typed);
    // The hint says what is wrong with the angle, so it has to stay readable while the student
    // corrects the box.
    QVERIFY(hint->isVisible());

    FocusOn(Find<QWidget>(MainForm, "EditAng"));
    PressKeys(keys);
    QVERIFY(hint->isHidden());
    QCOMPARE(result->accessibleDescription(), QStringLiteral("Third side"));
    QCOMPARE(result->text(), side);
}

// Rows start the program afresh, calculate in one unit, and choose the other.
void TestCalculators::noResultOfTheOtherUnit_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("typedAfter");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("picture");
    // Whether the results are calculated again, each a new entry of the working.
    QTest::addColumn<bool>("recalculated");
    const QString designed = QStringLiteral(
        "A triangle: angle A at the lower left, side B along the base and side C across from "
        "angle A");
    const QStringList candidates = {"AngLabel1", "AngLabel2"};
    const QStringList none = {"Possible Angle...", "Possible Angle..."};
    QTest::newRow("an angle in degrees, again in radians")
        << "Degrees1"
        << "CalcButton" << QStringList{"Edit1", "3", "Edit2", "4", "Edit3", "5"} << QStringList{}
        << QStringList{"Label2"} << QStringList{"0.643501102924347"} << designed << true;
    // The box still says 60, now taken as radians: the side between 1 and 1 is 2 * |sin(30)| =
    // 1.976. The typed number is not converted, only read in the other unit.
    QTest::newRow("the side at 60 degrees, again in radians")
        << "Degrees1"
        << "SSAButton" << QStringList{"EditAng", "60", "EditSide1", "1", "EditSide2", "1"}
        << QStringList{} << QStringList{"Label1"} << QStringList{"1.97606325149536"} << designed
        << true;
    QTest::newRow("an area in radians, again in degrees")
        << "Radians1"
        << "Button4" << QStringList{"Edit4", "0.5", "Edit5", "2", "Edit6", "3"} << QStringList{}
        << QStringList{"Label9"} << QStringList{"0.0261796060949564"} << designed << true;
    QTest::newRow("two triangles in radians, again in degrees, drawn anew")
        << "Radians1"
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "10", "Edit9", "6"} << QStringList{}
        << candidates << QStringList{"15.9989852905273", "4.00025367736816"}
        << "Two triangles fit: the third side is 15.9989852905273 or 4.00025367736816" +
               SidesDescribed()
        << true;
    // At 2 degrees side C reaches the other arm, as 10 * sin(2°) is about 0.35. At 2 radians it is
    // 9.09, more than 6, so the new unit has no solution. The picture still shows that case,
    // although the labels go back.
    QTest::newRow("no real values in the new unit: the designed texts, no notice")
        << "Degrees1"
        << "Button6" << QStringList{"Edit7", "2", "Edit8", "10", "Edit9", "6"} << QStringList{}
        << candidates << none
        << "No triangle fits: side C does not reach the other arm of angle A" + SidesDescribed()
        << false;
    // The result on the label belongs to a side of 1 that the box no longer holds, so calculating
    // again would answer a question nobody asked with a click. The designed text of this label is
    // empty.
    QTest::newRow("a box changed since: the designed text")
        << "Degrees1"
        << "SSAButton" << QStringList{"EditAng", "60", "EditSide1", "1", "EditSide2", "1"}
        << QStringList{"EditSide1", "2"} << QStringList{"Label1"} << QStringList{""} << designed
        << false;
    // In degrees this angle gives results, while in radians it ends in an invalid operation. The
    // user clicked nothing, so the failure must not bring up a box.
    QTest::newRow("a failure in the new unit: the designed texts and diagram, no error box")
        << "Degrees1"
        << "Button6" << QStringList{"Edit7", "1e16", "Edit8", "3", "Edit9", "4"} << QStringList{}
        << candidates << none << designed << false;
    QTest::newRow("a math error in the new unit: the designed text, no math error box")
        << "Degrees1"
        << "CalcButton" << QStringList{"Edit1", "10", "Edit2", "3", "Edit3", "4"} << QStringList{}
        << QStringList{"Label2"} << QStringList{""} << designed << false;
}

// After a change of unit a result whose boxes still hold its texts is calculated again in the new
// unit, without any box; any other goes back to its designed text, the picture with it.
void TestCalculators::noResultOfTheOtherUnit() {
    QFETCH(QString, unit);
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, typedAfter);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, results);
    QFETCH(QString, picture);
    QFETCH(bool, recalculated);
    StartAgain();
    ChooseAngles(unit);
    {
        // A calculation's own boxes are the designed ones.
        const MessageBoxRecorder calculationBoxes;
        Calculate(button, inputs);
    }
    TypeAll(typedAfter);
    // Counted after the calculation, so that the difference below is what the change of unit adds.
    const qsizetype entries = Entries().size();

    const MessageBoxRecorder recorder;
    ChooseAngles(OtherUnit(unit));
    QCOMPARE(recorder.boxes(), QList<SeenBox>{});
    QCOMPARE(Entries().size(), entries + (recalculated ? 1 : 0));
    if (recalculated) {
        // The new results come with their working in the new unit.
        const QStringList entry = Entries().constLast();
        QVERIFY(
            entry.front().endsWith(unit == QLatin1String("Degrees1") ? "(radians)" : "(degrees)"));
        for (const QString& result : results) {
            // The heading is left out of the search, so a result must appear in the lines of the
            // calculation itself.
            QVERIFY2(entry.mid(1).join(QLatin1Char('\n')).contains(result), qPrintable(result));
        }
    }
    QCOMPARE(TextsOf(MainForm, outputs), results);
    for (const QLabel* label : FindLabels(outputs)) {
        QCOMPARE(label->size(), label->sizeHint());
    }
    // Checked in each row, also for the calculators that have no picture: their change of unit
    // must leave the designed diagram alone.
    QCOMPARE(Find<QWidget>(MainForm, "Image5")->accessibleDescription(), picture);
}

void TestCalculators::toolTipFollowsItsResult_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QList<SeenBox>>("boxes");
    // Both steps, 0.1 and 0.2, give results too wide for the label: 1 + 4 * 0.2 is
    // 1.80000001192093 in single reals. The tool tip must change its text while it is up.
    QTest::newRow("a new result too wide: its whole text")
        << "0.2"
        << "1.80000001192093"
        << "1.80000001192093" << QList<SeenBox>{};
    // 1 + 4 * 1 = 5 fits, so there is nothing for a tool tip to add and the one on the screen must
    // go.
    QTest::newRow("a result shown whole: the tool tip goes") << "1"
                                                             << "5"
                                                             << "" << QList<SeenBox>{};
    // The label keeps the earlier number, so the tool tip keeps it too and adds on a second line
    // why it is not the result of the last click.
    QTest::newRow("no new result: the whole text, then where it comes from")
        << "x"
        << "1.40000000596046"
        << "1.40000000596046\nfrom an earlier calculation: the last one ended with 'x' is not a "
           "valid floating point value."
        << QList{FailureBox("'x' is not a valid floating point value.")};
}

// A tool tip shown over a shortened result, with the mouse left there, follows the next click of
// its calculator.
void TestCalculators::toolTipFollowsItsResult() {
    QFETCH(QString, step);
    QFETCH(QString, whole);
    QFETCH(QString, toolTip);
    QFETCH(QList<SeenBox>, boxes);
    // The mouse moves over the active window.
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    Calculate("ArCalcButton",
              {"Edit12", "1", "Edit13", "5", "Edit14", "0.1", "Select1", "Arithmetic Sequence"});
    auto* result = Find<halvorix::ui::ResultLabel>(MainForm, "Label21");
    const QString first = QStringLiteral("1.40000000596046");
    QCOMPARE(result->toolTip(), first);
    // The next step is typed before the tool tip comes up, because typing while it is shown could
    // hide it.
    TypeAll({"Edit14", step});

    const QPoint middle = result->rect().center();
    QTest::mouseMove(result, middle);
    // The event is sent by hand, so the test does not wait for the delay after which Qt shows a
    // tool tip. The mouse has to be over the label all the same, as Qt hides a tip when the mouse
    // leaves its widget.
    QHelpEvent hover(QEvent::ToolTip, middle, result->mapToGlobal(middle));
    QCoreApplication::sendEvent(result, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), first);

    const MessageBoxRecorder recorder;
    // Pressed without the mouse, which would leave the label and take the tool tip away before it
    // could change.
    PressAccessibly(Find<QPushButton>(MainForm, "ArCalcButton"));
    QTRY_COMPARE(result->text(), whole);
    // A click that shows no new result is over once its box has come up.
    QTRY_COMPARE(recorder.boxes(), boxes);
    if (toolTip.isEmpty()) {
        QTRY_VERIFY(!QToolTip::isVisible());
    } else {
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(ReadableText(QToolTip::text()), toolTip);
    }
    QToolTip::hideText();
    // Waits until the tool tip is gone, so that the next row starts without one.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestCalculators::stepShortenedLeftOfItsButton_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("shown");
    // 22 / 7 as a single real. The room left of the button holds four decimals and the mark for
    // the missing rest.
    QTest::newRow("the ratio of 22 to 7")
        << QStringList{"Select2", "Geometric Sequence", "Edit15", "7", "Edit16", "22"}
        << "3.14285707473755"
        << "3.1428…";
    // The shortened form keeps the exponent and gives up decimals, since 1.0… without E30 would
    // read as a number near 1.
    QTest::newRow("a step of 1E30")
        << QStringList{"Select2", "Arithmetic Sequence", "Edit15", "0", "Edit16", "1E30"}
        << "1.00000001504747E30"
        << "1.0…E30";
    QTest::newRow("a step that fits whole")
        << QStringList{"Select2", "Arithmetic Sequence", "Edit15", "2", "Edit16", "5"} << "3"
        << "3";
}

// The step label keeps its designed place under "Step:" and shows its result in the room left of
// its "Calculate" button; the "Step" box holds the whole text.
void TestCalculators::stepShortenedLeftOfItsButton() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, whole);
    QFETCH(QString, shown);
    Calculate("SeqCalcButton", inputs);
    auto* step = Find<halvorix::ui::ResultLabel>(MainForm, "Label23");
    // The box gets the whole text and not the shown one, because the term calculator reads it from
    // there.
    QCOMPARE(TextOf(MainForm, "Edit14"), whole);
    QCOMPARE(step->shownText(), shown);
    VerifyShowsResult(step, whole);
    QCOMPARE(step->pos(), QPoint(56, 160));
    const QWidget* group = step->parentWidget();
    const auto* button = Find<QWidget>(MainForm, "SeqCalcButton");
    // QRect::right() is the label's last column, so a label that ends just before the button
    // passes and one that touches its first column does not.
    QVERIFY(step->geometry().right() < PlaceIn(group, button).left());
}

void TestCalculators::resultLabelShowsOnlyItsOwnText_data() {
    QTest::addColumn<LabelSetter>("setter");
    QTest::addColumn<QString>("text");
    // Each setter gets the label as a QLabel&, so it is QLabel's own function that runs, as in
    // code that does not know it has a result label.
    QTest::newRow("QLabel::setText")
        << LabelSetter([](QLabel& label) { label.setText(QStringLiteral("12")); }) << "12";
    QTest::newRow("QLabel::setNum") << LabelSetter([](QLabel& label) { label.setNum(7); }) << "7";
    QTest::newRow("QLabel::clear") << LabelSetter([](QLabel& label) { label.clear(); }) << "";
}

// A text written by QLabel's own setters shows as it is: neither the shortened form, the
// narrowed font nor the tool tip of the result before it stays.
void TestCalculators::resultLabelShowsOnlyItsOwnText() {
    QFETCH(LabelSetter, setter);
    QFETCH(QString, text);
    halvorix::ui::ResultLabel result;
    // Starts from the state with most to leave behind: a shortened form, a font narrowed to 80 and
    // the whole text kept for the tool tip.
    result.ShowResult(QStringLiteral("-3.99999987306209E-21"), QStringLiteral("-3…E-21"), 80);
    QCOMPARE(result.shownText(), QStringLiteral("-3…E-21"));

    setter(result);
    // A plain QLabel with the same text is the measure: the result label must have its size hint
    // and, at the same size, its very pixels.
    QLabel plain(text);
    QCOMPARE(result.text(), text);
    QCOMPARE(result.shownText(), text);
    QCOMPARE(result.shownStretch(), halvorix::ui::kUnstretched);
    QCOMPARE(result.sizeHint(), plain.sizeHint());
    const QSize size(120, 20);
    result.resize(size);
    plain.resize(size);
    QCOMPARE(result.grab().toImage(), plain.grab().toImage());

    const QPoint middle = result.rect().center();
    QHelpEvent hover(QEvent::ToolTip, middle, result.mapToGlobal(middle));
    QCoreApplication::sendEvent(&result, &hover);
    // The label has no tool tip any more, so the help event must not bring one up.
    QVERIFY(!QToolTip::isVisible());
}

void TestCalculators::enterComputes_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("result");
    // The two keys take turns from row to row, so both are tried across the groups without a
    // second set of rows: the first box gets Enter, the second keypad Enter, the third Enter
    // again.
    bool keypad = false;
    for (const EnterGroup& group : EnterGroups()) {
        for (const QString& box : group.boxes) {
            QTest::addRow("%s: %s in %s", group.name, keypad ? "keypad Enter" : "Enter",
                          qPrintable(box))
                << group.inputs << box << keypad << group.button << group.label << group.result;
            keypad = !keypad;
        }
    }
}

// Enter in any box or list of a calculator group runs the group's button, as a click does, and
// the keyboard focus stays in the box.
void TestCalculators::enterComputes() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, box);
    QFETCH(bool, keypad);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, result);
    auto* calculate = Find<QPushButton>(MainForm, button);
    ShowPageOf(calculate);
    TypeAll(inputs);
    auto* pressedIn = Find<QWidget>(MainForm, box);
    // Counts the clicks of the button itself, since Enter is to work through the button and not
    // around it.
    const QSignalSpy clicks(calculate, &QAbstractButton::clicked);
    const qsizetype entries = Entries().size();
    PressEnter(pressedIn, keypad);
    // Exactly one click and one entry. A key that reached the button on two ways would give the
    // right result twice and be seen only here.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(Entries().size(), entries + 1);
    QCOMPARE(TextOf(MainForm, label), result);
    QCOMPARE(QApplication::focusWidget(), pressedIn);
}

void TestCalculators::enterReturnsToTheBoxAfterABox_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("box");
    QTest::addColumn<SeenBox>("seen");
    QTest::newRow("the error box") << QStringList{"Edit10", "1.5", "Edit11", "18"} << "Edit10"
                                   << FailureBox("'1.5' is not a valid integer value.");
    QTest::newRow("a notice") << QStringList{"EditA", "1", "EditB", "0", "EditC", "1"} << "EditB"
                              << NoticeBox("There are no X intercepts.", "No Ints.");
    QTest::newRow("the math error box") << QStringList{"Edit1", "10", "Edit2", "3", "Edit3", "4"}
                                        << "Edit3" << MathErrorBox("acos: DOMAIN error");
    QTest::newRow("a notice from a list")
        << QStringList{"Select2", "Choose Sequence Type..."} << "Select2"
        << NoticeBox("Please Select A Sequence Type.", "Error");
}

void TestCalculators::enterReturnsToTheBoxAfterABox() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, box);
    QFETCH(SeenBox, seen);
    auto* pressedIn = Find<QWidget>(MainForm, box);
    ShowPageOf(pressedIn);
    TypeAll(inputs);
    // The box comes up on the screen and takes the focus while it is up.
    const MessageBoxWatcher watcher;
    PressEnter(pressedIn, false);
    QCOMPARE(watcher.boxes(), QList{seen});
    // The focus comes back once the window is active again, which may take a moment after the box
    // has closed, so the check waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), pressedIn);
}

// Each row is a case of the golden working file: typed into the calculator's boxes in the order
// the probe reads them, it adds one entry under the calculator's heading, whose lines are the
// probe's working lines for the case, and which is there before any box comes up.
void TestCalculators::workingAsTheProbeWritesIt_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("button");
    // In the order of the probe's arguments: the control at index 0 takes field 1 of the case, as
    // field 0 is the calculator's name. The kind comes last for the term and first for the step.
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("probeCase");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QList<SeenBox>>("boxes");
    const QStringList quadratic = {"EditA", "EditB", "EditC"};
    const QString roots = QStringLiteral("Aglebra › Roots of a quadratic");
    QTest::newRow("quadratic: two roots")
        << "Radians1"
        << "QuadButton" << quadratic << QStringList{"SolveQuadratic", "1", "-3", "2"} << roots
        << QList<SeenBox>{};
    // 0.1234567891 has more digits than a single real keeps, and "1.10" has a zero that a number
    // would not keep, so the working must tell the typed text from the number used.
    QTest::newRow("quadratic: a coefficient rounded to a single real")
        << "Radians1"
        << "QuadButton" << quadratic << QStringList{"SolveQuadratic", "0.1234567891", "1.10", "-1"}
        << roots << QList<SeenBox>{};
    QTest::newRow("quadratic: no x intercepts, and why")
        << "Radians1"
        << "QuadButton" << quadratic << QStringList{"SolveQuadratic", "1", "0", "1"} << roots
        << QList{NoticeBox("There are no X intercepts.", "No Ints.")};
    QTest::newRow("quadratic: a text that is no number, named with its box")
        << "Radians1"
        << "QuadButton" << quadratic << QStringList{"SolveQuadratic", "1", "x", "2"} << roots
        << QList{FailureBox("'x' is not a valid floating point value.")};
    QTest::newRow("quadratic: a division by zero, and why")
        << "Radians1"
        << "QuadButton" << quadratic << QStringList{"SolveQuadratic", "0", "-2", "3"} << roots
        << QList{FailureBox("Floating point division by zero.")};
    const QStringList points = {"EditX1", "EditY1", "EditX2", "EditY2"};
    const QString distance = QStringLiteral("Aglebra › Distance between two points");
    QTest::newRow("distance") << "Radians1"
                              << "DistCalc" << points
                              << QStringList{"PointDistance", "1.5", "2.5", "-3.5", "4.5"}
                              << distance << QList<SeenBox>{};
    QTest::newRow("distance: a coordinate beyond the single range")
        << "Radians1"
        << "DistCalc" << points << QStringList{"PointDistance", "0", "0", "1e39", "0"} << distance
        << QList{FailureBox("Floating point overflow.")};
    const QStringList integers = {"Edit10", "Edit11"};
    const QString factor = QStringLiteral("Aglebra › Greatest common factor");
    QTest::newRow("factor: Euclid's divisions")
        << "Radians1"
        << "Button7" << integers << QStringList{"GreatestCommonFactor", "-12", "18"} << factor
        << QList<SeenBox>{};
    QTest::newRow("factor: a real is no integer")
        << "Radians1"
        << "Button7" << integers << QStringList{"GreatestCommonFactor", "12", "1.5"} << factor
        << QList{FailureBox("'1.5' is not a valid integer value.")};
    const QStringList termControls = {"Edit12", "Edit13", "Edit14", "Select1"};
    const QString term = QStringLiteral("Sequences › Term at a position");
    QTest::newRow("term: arithmetic")
        << "Radians1"
        << "ArCalcButton" << termControls
        << QStringList{"NthTerm", "0.1", "3", "0.1", "Arithmetic Sequence"} << term
        << QList<SeenBox>{};
    QTest::newRow("term: geometric, many terms")
        << "Radians1"
        << "ArCalcButton" << termControls
        << QStringList{"NthTerm", "100", "1000", "0.1", "Geometric Sequence"} << term
        << QList<SeenBox>{};
    QTest::newRow("term: no kind chosen")
        << "Radians1"
        << "ArCalcButton" << termControls
        << QStringList{"NthTerm", "1", "2", "3", "Choose Sequence Type..."} << term
        << QList{NoticeBox("Please Select a Sequence Type.", "Error")};
    const QStringList stepControls = {"Select2", "Edit15", "Edit16"};
    const QString step = QStringLiteral("Sequences › Step from two terms");
    QTest::newRow("step: a ratio")
        << "Radians1"
        << "SeqCalcButton" << stepControls
        << QStringList{"SequenceStep", "Geometric Sequence", "3", "1"} << step << QList<SeenBox>{};
    QTest::newRow("step: a ratio over zero")
        << "Radians1"
        << "SeqCalcButton" << stepControls
        << QStringList{"SequenceStep", "Geometric Sequence", "0", "5"} << step
        << QList{FailureBox("Floating point division by zero.")};
    QTest::newRow("step: no kind chosen")
        << "Radians1"
        << "SeqCalcButton" << stepControls
        << QStringList{"SequenceStep", "Choose Sequence Type...", "1", "2"} << step
        << QList{NoticeBox("Please Select A Sequence Type.", "Error")};
    const QStringList heartControls = {"RHREdit", "AgeEdit"};
    // The headings name the page by its caption as the program spells it;
    // bindingFollowsTheRegistry() compares the caption with the registry.
    const QString heart = QStringLiteral("Targe Heart Range › Range from the resting rate and age");
    QTest::newRow("heart: an age with decimals")
        << "Radians1"
        << "Button9" << heartControls << QStringList{"TargetHeartRange", "70", "20.1"} << heart
        << QList<SeenBox>{};
    QTest::newRow("heart: a resting rate that is no number")
        << "Radians1"
        << "Button9" << heartControls << QStringList{"TargetHeartRange", "RHR", "20"} << heart
        << QList{FailureBox("'RHR' is not a valid floating point value.")};
    const QStringList sides = {"Edit1", "Edit2", "Edit3"};
    QTest::newRow("angle: sides 3, 4, 5")
        << "Radians1"
        << "CalcButton" << sides << QStringList{"AngleFromSides", "3", "4", "5"}
        << "Triangle Trig › Angle from three sides (radians)" << QList<SeenBox>{};
    QTest::newRow("angle: sides 3, 4, 5 in degrees")
        << "Degrees1"
        << "CalcButton" << sides << QStringList{"AngleFromSides", "3", "4", "5"}
        << "Triangle Trig › Angle from three sides (degrees)" << QList<SeenBox>{};
    QTest::newRow("angle: no triangle has these sides, and why")
        << "Degrees1"
        << "CalcButton" << sides << QStringList{"AngleFromSides", "1", "1", "3"}
        << "Triangle Trig › Angle from three sides (degrees)"
        << QList{MathErrorBox("acos: DOMAIN error")};
    const QStringList ambiguous = {"Edit7", "Edit8", "Edit9"};
    const QString possible = QStringLiteral("Ambiguious Case › Possible third sides (degrees)");
    QTest::newRow("ambiguous case: two triangles in degrees")
        << "Degrees1"
        << "Button6" << ambiguous << QStringList{"AmbiguousCaseSides", "30", "10", "6"} << possible
        << QList<SeenBox>{};
    // 10 * sin(30°) is 5, so side C just touches the other arm, where the two triangles become
    // one.
    QTest::newRow("ambiguous case: the one right triangle")
        << "Degrees1"
        << "Button6" << ambiguous << QStringList{"AmbiguousCaseSides", "30", "10", "5"} << possible
        << QList<SeenBox>{};
    // The side is less than a millionth part short of 5, close to the limit but on the other side
    // of it.
    QTest::newRow("ambiguous case: no real values, and why")
        << "Degrees1"
        << "Button6" << ambiguous << QStringList{"AmbiguousCaseSides", "30", "10", "4.9999957"}
        << possible << QList{NoticeBox("No Real Values.", "Nope, not gonna happen...")};
}

void TestCalculators::workingAsTheProbeWritesIt() {
    QFETCH(QString, unit);
    QFETCH(QString, button);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, probeCase);
    QFETCH(QString, heading);
    QFETCH(QList<SeenBox>, boxes);
    ChooseAngles(unit);
    auto* calculate = Find<QPushButton>(MainForm, button);
    ShowPageOf(calculate);
    QStringList typed;
    for (qsizetype index = 0; index < controls.size(); ++index) {
        typed << controls[index] << probeCase[index + 1];
    }
    TypeAll(typed);
    const qsizetype before = Entries().size();

    // The boxes come up on the screen, so that each is counted as it does.
    const EntriesAtEachBox entriesAtEachBox;
    const MessageBoxWatcher watcher;
    Click(calculate);

    QCOMPARE(watcher.boxes(), boxes);
    QCOMPARE(Entries().size(), before + 1);
    QCOMPARE(Entries().last().front(), heading);
    // The heading as well: the probe writes it as the working's first line.
    QCOMPARE(Entries().last(), ProbeWorking(probeCase, unit));
    // A failure's box and a notice come after the entry; a math error box comes before it, once
    // the calculation is over.
    QList<qsizetype> entriesAtBoxes;
    for (const SeenBox& box : boxes) {
        // A math error box is recognised by building one from the same text and comparing. It is
        // expected at the old count, any other box at the new one, so the list checks both the
        // number of boxes and the order of box and entry.
        entriesAtBoxes << (box == MathErrorBox(box.text) ? before : before + 1);
    }
    QCOMPARE(entriesAtEachBox.counts(), entriesAtBoxes);
}

void TestCalculators::failureEntryNamesTheText_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");
    // Without the full stop, because the line of the working has none. The test adds it where it
    // compares with the error box.
    const QString notReal = QStringLiteral("'abc' is not a valid floating point value");
    QTest::newRow("angle") << "CalcButton"
                           << QStringList{"Edit1", "abc", "Edit2", "4", "Edit3", "5"} << notReal;
    QTest::newRow("side") << "SSAButton"
                          << QStringList{"EditAng", "1", "EditSide1", "abc", "EditSide2", "2"}
                          << notReal;
    QTest::newRow("area") << "Button4" << QStringList{"Edit4", "1", "Edit5", "2", "Edit6", "abc"}
                          << notReal;
    QTest::newRow("ambiguous case")
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "abc", "Edit9", "6"} << notReal;
    QTest::newRow("quadratic") << "QuadButton"
                               << QStringList{"EditA", "1", "EditB", "2", "EditC", "abc"}
                               << notReal;
    QTest::newRow("distance") << "DistCalc" << QStringList{"EditX1", "0", "EditY1", "0",
                                                           "EditX2", "1", "EditY2", "abc"}
                              << notReal;
    QTest::newRow("factor") << "Button7" << QStringList{"Edit10", "abc", "Edit11", "18"}
                            << "'abc' is not a valid integer value";
    QTest::newRow("term") << "ArCalcButton"
                          << QStringList{"Edit12", "1", "Edit13",  "abc",
                                         "Edit14", "2", "Select1", "Arithmetic Sequence"}
                          << notReal;
    // The message of this calculator does not quote the text. The test still looks for 'abc' in
    // the line, so the working has to name it on its own.
    QTest::newRow("step") << "SeqCalcButton"
                          << QStringList{"Select2", "Arithmetic Sequence", "Edit15", "1", "Edit16",
                                         "abc"}
                          << "Invalid variant type conversion";
    QTest::newRow("heart") << "Button9" << QStringList{"RHREdit", "70", "AgeEdit", "abc"}
                           << notReal;
}

// "abc" in a box: the error box, and an entry whose last line names the text and says the
// box's message.
void TestCalculators::failureEntryNamesTheText() {
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    auto* calculate = Find<QPushButton>(MainForm, button);
    ShowPageOf(calculate);
    TypeAll(inputs);
    const qsizetype before = Entries().size();
    const MessageBoxRecorder recorder;
    Click(calculate);
    // Exactly one box, with the message and its full stop.
    QCOMPARE(recorder.boxes(), QList{FailureBox(message + QLatin1Char('.'))});
    QCOMPARE(Entries().size(), before + 1);
    const QString failed = Entries().last().last();
    QVERIFY2(failed.contains(QStringLiteral("'abc'")), qPrintable(failed));
    QVERIFY2(failed.endsWith(message), qPrintable(failed));
}

void TestCalculators::angleWorkingSaysItsUnit_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("an angle in radians")
        << "Radians1"
        << "CalcButton" << QStringList{"Edit1", "3", "Edit2", "4", "Edit3", "5"}
        << "Triangle Trig › Angle from three sides (radians)"
        << QStringList{"0.643501102924347 rad"};
    // The label shows an angle in radians as a bare number, while the working adds "rad". In
    // degrees both end with the sign, so the next row expects the label's own text.
    QTest::newRow("an angle in degrees")
        << "Degrees1"
        << "CalcButton" << QStringList{"Edit1", "3", "Edit2", "4", "Edit3", "5"}
        << "Triangle Trig › Angle from three sides (degrees)" << QStringList{"36.8698959350586°"};
    QTest::newRow("a side in degrees")
        << "Degrees1"
        << "SSAButton" << QStringList{"EditAng", "60", "EditSide1", "2", "EditSide2", "2"}
        << "Triangle Trig › Side from an angle and two sides (degrees)" << QStringList{"2"};
    QTest::newRow("an area in radians")
        << "Radians1"
        << "Button4" << QStringList{"Edit4", "0.5", "Edit5", "2", "Edit6", "3"}
        << "Triangle Trig › Area from an angle and two sides (radians)"
        << QStringList{"1.43827664852142"};
    QTest::newRow("the ambiguous case in degrees")
        << "Degrees1"
        << "Button6" << QStringList{"Edit7", "30", "Edit8", "10", "Edit9", "6"}
        << "Ambiguious Case › Possible third sides (degrees)"
        << QStringList{"11.9768803119659", "5.34362864494324"};
}

// A calculator that reads or shows angles heads its working with the unit, and each of its
// results ends a line of the working as its label shows it, an angle in radians with "rad".
void TestCalculators::angleWorkingSaysItsUnit() {
    QFETCH(QString, unit);
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QString, heading);
    QFETCH(QStringList, results);
    ChooseAngles(unit);
    Calculate(button, inputs);
    const QStringList entry = Entries().last();
    QCOMPARE(entry.front(), heading);
    // Without the heading, so that the unit named there cannot stand in for a line of the
    // calculation.
    const QStringList lines = entry.mid(1);
    for (const QString& result : results) {
        const bool ended = std::any_of(lines.begin(), lines.end(), [&result](const QString& line) {
            return line.endsWith(result);
        });
        QVERIFY2(ended, qPrintable(result));
    }
}

// A calculation that succeeds, then one of the same group whose boxes end with a box: what a
// label of the group shows while each box is up and after the click, as the student sees it and
// hears it, each as its text and the ending, the box that the last calculation ended with, while
// the label shows a result from an earlier one; none where it shows this calculation's result or
// its designed text.
void TestCalculators::earlierResultStandsBack_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("earlier");
    QTest::addColumn<QStringList>("later");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("earlierResult");
    QTest::addColumn<QStringList>("atTheBox");
    QTest::addColumn<QStringList>("after");
    const QString overflow = QStringLiteral("Floating point overflow.");
    QTest::newRow("error box: the 40th term beyond the single range")
        << "ArCalcButton" << QStringList{"Edit12", "3", "Edit13",  "10",
                                         "Edit14", "2", "Select1", "Geometric Sequence"}
        << QStringList{"Edit13", "40"} << "Label21"
        << "1536" << QStringList{"1536", overflow} << QStringList{"1536", overflow};
    // NAN is what the earlier calculation showed, so it counts as a result: it is dimmed and
    // explained like a number when the next calculation fails.
    QTest::newRow("error box: a side beyond the single range after NAN")
        << "CalcButton" << QStringList{"Edit1", "10", "Edit2", "3", "Edit3", "4"}
        << QStringList{"Edit1", "1e39"} << "Label2"
        << "NAN" << QStringList{"NAN", overflow} << QStringList{"NAN", overflow};
    const QString noInteger = QStringLiteral("'1.5' is not a valid integer value.");
    QTest::newRow("error box: a real where the factor reads an integer")
        << "Button7" << QStringList{"Edit10", "0", "Edit11", "0"} << QStringList{"Edit11", "1.5"}
        << "Label15"
        << "0" << QStringList{"0", noInteger} << QStringList{"0", noInteger};
    // The box comes up before the label changes, so at that moment the right angle on it is an
    // earlier result. After the click NAN is this calculation's own result, and the label is no
    // longer dimmed.
    QTest::newRow("math error box: the earlier angle until its NAN shows")
        << "CalcButton" << QStringList{"Edit1", "5", "Edit2", "3", "Edit3", "4"}
        << QStringList{"Edit1", "10"} << "Label2"
        << "1.57079637050629" << QStringList{"1.57079637050629", "acos: DOMAIN error"}
        << QStringList{"NAN", ""};
    // The earlier calculation ended with a notice, so the labels show designed texts. These come
    // from no calculation, so a failure after them has nothing to dim or explain.
    QTest::newRow("error box beside the designed texts, which are no result")
        << "QuadButton" << QStringList{"EditA", "1", "EditB", "0", "EditC", "1"}
        << QStringList{"EditA", "abc"} << "Sol1"
        << "Possible Solution..." << QStringList{"Possible Solution...", ""}
        << QStringList{"Possible Solution...", ""};
    // The designed texts are back before the notice comes up, so a student who reads the notice
    // does not see the old roots behind it.
    QTest::newRow("notice: no x intercepts, beside the designed texts")
        << "QuadButton" << QStringList{"EditA", "1", "EditB", "-3", "EditC", "2"}
        << QStringList{"EditB", "0", "EditC", "1"} << "Sol2"
        << "1" << QStringList{"Possible Solution...", ""}
        << QStringList{"Possible Solution...", ""};
    QTest::newRow("notice: no real values, beside the designed texts")
        << "Button6" << QStringList{"Edit7", "0.5", "Edit8", "10", "Edit9", "6"}
        << QStringList{"Edit9", "4"} << "AngLabel1"
        << "12.3834719657898" << QStringList{"Possible Angle...", ""}
        << QStringList{"Possible Angle...", ""};
    QTest::newRow("notice: no kind of term, beside the designed text")
        << "ArCalcButton" << QStringList{"Edit12", "2", "Edit13",  "5",
                                         "Edit14", "3", "Select1", "Arithmetic Sequence"}
        << QStringList{"Select1", "Choose Sequence Type..."} << "Label21"
        << "14" << QStringList{"Answer is...", ""} << QStringList{"Answer is...", ""};
    // The designed text of this label is empty, so it shows nothing once the notice is up.
    QTest::newRow("notice: no kind of step, beside the designed text")
        << "SeqCalcButton"
        << QStringList{"Select2", "Arithmetic Sequence", "Edit15", "2", "Edit16", "5"}
        << QStringList{"Select2", "Choose Sequence Type..."} << "Label23"
        << "3" << QStringList{"", ""} << QStringList{"", ""};
}

// The next calculation that succeeds shows its own result again, as any result.
void TestCalculators::earlierResultStandsBack() {
    QFETCH(QString, button);
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, later);
    QFETCH(QString, label);
    QFETCH(QString, earlierResult);
    QFETCH(QStringList, atTheBox);
    QFETCH(QStringList, after);
    auto* result = Find<halvorix::ui::ResultLabel>(MainForm, label);
    // The description is taken now, before any failure, and kept in the lambda, because the
    // program adds its note to the label's description later. The lambda gives the four texts in
    // the order of ResultState().
    const auto state = [description = result->accessibleDescription()](const QString& shown,
                                                                       const QString& ending) {
        if (ending.isEmpty()) {
            return QStringList{shown, "not dimmed", "", description};
        }
        const QString note = "from an earlier calculation: the last one ended with " + ending;
        return QStringList{shown, "dimmed", note, description + ", " + note};
    };
    const auto calculateEarlier = [&] {
        // Some of the earlier calculations end with a box of their own. This recorder takes it and
        // is gone before the later calculation starts.
        const MessageBoxRecorder earlierBoxes;
        Calculate(button, earlier);
    };
    calculateEarlier();
    QCOMPARE(ResultState(result), state(earlierResult, ""));

    QList<QStringList> atTheBoxes;
    {
        const halvorix::ui::ModalBoxStandIn student(
            [&](const QMessageBox&) { atTheBoxes << ResultState(result); });
        Calculate(button, later);
    }
    // The comparison with a list of one state also checks that exactly one box came up.
    QCOMPARE(atTheBoxes, QList<QStringList>{state(atTheBox[0], atTheBox[1])});
    QCOMPARE(ResultState(result), state(after[0], after[1]));

    // Runs the first calculation again, to check that dimming, tool tip and note are all undone by
    // a result and do not add up.
    calculateEarlier();
    QCOMPARE(ResultState(result), state(earlierResult, ""));
}

// "Show Working" beside "Copy" is off until the label has a result; then it opens the Working
// window, never made before, at the result's entry, with the later entries kept as well. A notice
// that brings back the designed texts leaves nothing to show.
void TestCalculators::showWorkingOpensAtTheResultsEntry() {
    StartAgain();
    auto* root = Find<halvorix::ui::ResultLabel>(MainForm, "Sol1");
    QAction* showWorking = root->actions().constLast();
    QCOMPARE(showWorking->text(), QStringLiteral("Show Working"));
    QVERIFY(!showWorking->isEnabled());

    Calculate("QuadButton", {"EditA", "1", "EditB", "-3", "EditC", "2"});
    const QStringList roots = Entries().last();
    // A second calculation from another calculator, so that the entry of the roots is no longer
    // the last one. A window that merely opened at the end would show the factor.
    Calculate("Button7", {"Edit10", "12", "Edit11", "18"});
    QCOMPARE(Entries().size(), 2);
    // The window is made when it is first asked for, so a run in which nobody opens it has none,
    // while the entries are kept all the same.
    QCOMPARE(WorkingOfTheRun()->window(), nullptr);
    QVERIFY(showWorking->isEnabled());

    showWorking->trigger();
    const halvorix::ui::WorkingWindow* window = WorkingOfTheRun()->window();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QVERIFY(Find<QAction>(MainForm, "Working1")->isChecked());
    const auto* steps = Find<halvorix::ui::WorkingStepList>(window, "WorkingSteps");
    // The selection covers the whole entry of the roots, from its heading to its last line.
    QCOMPARE(SelectedSteps(steps), roots);
    // The window shows both entries joined into one text, in the form JoinWorkings() gives, not
    // only the entry it was opened at.
    const QStringList joined =
        LinesOf(halvorix::JoinWorkings(WorkingOfTheRun()->log().entries()).lines);
    QCOMPARE(ShownWorking(steps), joined.join(QLatin1Char('\n')));

    const MessageBoxRecorder recorder;
    // EditA still holds 1, so this is the equation with 1, 0 and 1, which has no real roots. The
    // label goes back to its designed text and has no working to open.
    Calculate("QuadButton", {"EditB", "0", "EditC", "1"});
    QCOMPARE(recorder.boxes(), QList{NoticeBox("There are no X intercepts.", "No Ints.")});
    QVERIFY(!showWorking->isEnabled());
}

// A result calculated again in the new unit comes with its working in that unit, which its "Show
// Working" asks for.
void TestCalculators::showWorkingFollowsAResultIntoTheNewUnit() {
    StartAgain();
    ChooseAngles("Degrees1");
    Calculate("CalcButton", {"Edit1", "3", "Edit2", "4", "Edit3", "5"});
    ChooseAngles("Radians1");
    auto* angle = Find<halvorix::ui::ResultLabel>(MainForm, "Label2");
    QCOMPARE(angle->text(), QStringLiteral("0.643501102924347"));
    // The signal carries the number of the entry that belongs to the label. Watching it shows
    // which entry is asked for, whatever the window then selects.
    const QSignalSpy asked(angle, &halvorix::ui::ResultLabel::WorkingAsked);
    angle->actions().constLast()->trigger();
    QCOMPARE(asked.count(), 1);
    const qsizetype entry = asked.first().first().value<qsizetype>();
    // The number in the signal is not used as a place in the list; the log turns it into the
    // present position. It must be the last, since the change of unit wrote the newest entry.
    QCOMPARE(WorkingOfTheRun()->log().PositionOf(entry), Entries().size() - 1);
    QVERIFY(Entries().constLast().constFirst().endsWith("(radians)"));
}

// Clear takes the working of every result shown: "Show Working" is off until the next result.
void TestCalculators::showWorkingIsOffOnceCleared() {
    Calculate("Button7", {"Edit10", "12", "Edit11", "18"});
    const auto* factor = Find<halvorix::ui::ResultLabel>(MainForm, "Label15");
    QAction* showWorking = factor->actions().constLast();
    QVERIFY(showWorking->isEnabled());
    // Opens the Working window, whose "Clear" button is needed next; it may not have been made
    // before.
    showWorking->trigger();
    Click(Find<QPushButton>(WorkingOfTheRun()->window(), "ClearButton"));
    QVERIFY(!showWorking->isEnabled());
    // Clearing removes the working and not the result, so the number stays on its label.
    QCOMPARE(factor->text(), QStringLiteral("6"));
    Calculate("Button7", {"Edit10", "12", "Edit11", "18"});
    QVERIFY(showWorking->isEnabled());
}

void TestCalculators::bindingFollowsTheRegistry_data() {
    QTest::addColumn<qsizetype>("row");
    const std::span<const CalculatorBinding> bindings = MainForm->CalculatorBindings();
    for (qsizetype row = 0; row < qsizetype(bindings.size()); ++row) {
        const CalculatorBinding& binding = bindings[row];
        // The name is copied into a std::string to be sure of the closing zero that a printf
        // format needs. The copy lives until the end of the statement, which is long enough for
        // addRow().
        QTest::addRow("%s on %s", std::string(binding.calculator->name).c_str(),
                      qPrintable(binding.button->objectName()))
            << row;
    }
}

// Each calculator of the window is bound to an entry of the registry, with a box or list for each
// of the entry's inputs (a list where it reads a sequence kind) and a label for each of its
// results, all on the page whose caption the entry's working heading names.
void TestCalculators::bindingFollowsTheRegistry() {
    QFETCH(qsizetype, row);
    const CalculatorBinding& binding = MainForm->CalculatorBindings()[row];
    QVERIFY(binding.calculator != nullptr);
    // Compares addresses and not contents: the binding has to point into the registry itself, not
    // at a copy that could fall behind it.
    QCOMPARE(halvorix::FindCalculator(binding.calculator->name), binding.calculator);
    const std::span<const halvorix::CalculatorInput> inputs = binding.calculator->inputs;
    // The two lists belong together by index, so their sizes are compared before the loop below
    // uses one index for both.
    QCOMPARE(binding.inputs.size(), qsizetype(inputs.size()));
    QCOMPARE(binding.results.size(), qsizetype(binding.calculator->results.size()));

    const QTabWidget* notebook = Notebook();
    const QWidget* page = nullptr;
    for (int index = 0; index < notebook->count(); ++index) {
        // The page is found through the button, and its caption must be the page name in the
        // registry, which starts the headings of the working. Renaming one of them alone fails
        // here.
        if (notebook->widget(index)->isAncestorOf(binding.button)) {
            page = notebook->widget(index);
            QCOMPARE(notebook->tabText(index).toStdString(), binding.calculator->page);
        }
    }
    QVERIFY(page != nullptr);

    QList<const QWidget*> controls;
    for (qsizetype index = 0; index < binding.inputs.size(); ++index) {
        const halvorix::ui::InputControl& input = binding.inputs[index];
        QCOMPARE(std::holds_alternative<QComboBox*>(input),
                 inputs[index].reading == halvorix::Reading::SequenceKind);
        controls << halvorix::ui::WidgetOf(input);
    }
    // The optional parts, the boxes that are not read, the box that takes a result and the
    // picture, must be on the same page too. A click is then seen in full without changing pages.
    controls << QList<const QWidget*>(binding.results.begin(), binding.results.end());
    controls << QList<const QWidget*>(binding.unreadBoxes.begin(), binding.unreadBoxes.end());
    if (binding.resultBox != nullptr) {
        controls << binding.resultBox;
    }
    if (binding.picture != nullptr) {
        controls << binding.picture;
    }
    for (const QWidget* control : controls) {
        QVERIFY2(page->isAncestorOf(control), qPrintable(control->objectName()));
    }
}

// The window shows every calculator of the registry, each with a button of its own.
void TestCalculators::everyCalculatorIsBoundOnce() {
    QStringList bound;
    QSet<const QAbstractButton*> buttons;
    for (const CalculatorBinding& binding : MainForm->CalculatorBindings()) {
        bound << QString::fromUtf8(binding.calculator->name);
        buttons << binding.button;
    }
    QStringList registered;
    for (const halvorix::Calculator& calculator : halvorix::Calculators()) {
        registered << QString::fromUtf8(calculator.name);
    }
    // Compares the lists in order, so a calculator that is missing, bound twice or out of place
    // fails. The set of buttons then has to be as large as the list, which means that no two
    // calculators share one.
    QCOMPARE(bound, registered);
    QCOMPARE(buttons.size(), bound.size());
}

// A test that chose degrees leaves the next one in radians, and one that opened the Working
// window leaves it closed.
void TestCalculators::cleanup() {
    Find<QAction>(MainForm, "Radians1")->trigger();
    Find<QAction>(MainForm, "Working1")->setChecked(false);
}

HALVORIX_UI_TEST_MAIN(TestCalculators)

#include "tst_calculators.moc"
