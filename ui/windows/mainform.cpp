// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/mainform.h"

#include "core/ambiguous_case.h"
#include "core/calculators.h"
#include "core/distance_factor.h"
#include "core/heart_range.h"
#include "core/outcome.h"
#include "core/quadratic.h"
#include "core/sequence.h"
#include "core/triangle.h"
#include "ui/pictures/ambiguous_figure.h"
#include "ui/pictures/art.h"
#include "ui/shell/decimal_separator.h"
#include "ui/shell/guard.h"
#include "ui/shell/message_boxes.h"
#include "ui/shell/settings.h"
#include "ui/windows/aboutform.h"
#include "ui/windows/designed_form.h"
#include "ui/windows/enter_computes.h"
#include "ui/windows/program_windows.h"
#include "ui/windows/regform.h"
#include "ui_mainform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace halvorix::ui {

namespace {

std::string TextOf(const QLineEdit* box) {
    return box->text().toStdString();
}

std::string TextOf(const QComboBox* list) {
    return list->currentText().toStdString();
}

BoxTexts TextsOf(const QList<const QLineEdit*>& boxes) {
    BoxTexts texts;
    for (const QLineEdit* box : boxes) {
        texts.push_back(TextOf(box));
    }
    return texts;
}

QString Shown(const std::string& text) {
    return QString::fromStdString(text);
}

// Each report of the math functions in the math error box, in the order made.
void ShowMathErrors(const MathErrorReports& reports) {
    for (const std::string& report : reports) {
        ShowMathError(report);
    }
}

// What a calculation gave, and the number of its entry in the working.
template <typename Outcome> struct Recorded {
    Outcome outcome;
    qsizetype entry;
};

ResultTexts ResultsOf(const TextPairOrNotice& outcome) {
    if (const Notice* notice = std::get_if<Notice>(&outcome)) {
        return *notice;
    }
    const TextPair& texts = std::get<TextPair>(outcome);
    return QStringList{Shown(texts.first), Shown(texts.second)};
}

// A sequence calculator's outcome: its result goes onto the page; a notice that asks for a kind
// goes into the notice box and leaves the page as it is.
template <typename Result, typename WriteResult>
void Deliver(const std::variant<Result, Notice>& outcome, WriteResult writeResult) {
    if (const Notice* notice = std::get_if<Notice>(&outcome)) {
        ShowNotice(*notice);
    } else {
        writeResult(std::get<Result>(outcome));
    }
}

// The results go into the labels in order; a notice that there are none brings back the labels'
// designed texts, so that no earlier result stands beside it.
void ShowResultsOrDesignedTexts(const ResultTexts& outcome, const QList<ResultLabel*>& labels) {
    const QStringList* texts = std::get_if<QStringList>(&outcome);
    for (qsizetype index = 0; index < labels.size(); ++index) {
        if (texts != nullptr) {
            labels[index]->ShowResult(texts->at(index));
        } else {
            labels[index]->ShowDesignedText();
        }
    }
}

// A result and the entry of the working it came with.
void ShowResultOf(ResultLabel* label, const std::string& result, qsizetype entry) {
    label->ShowResult(Shown(result));
    label->KeepWorkingEntry(entry);
}

// The outcome of a calculator whose notice says that there is no result: the labels change
// before the notice comes up. Results keep the entry of the working they came with.
void DeliverResults(const ResultTexts& outcome, const QList<ResultLabel*>& labels,
                    qsizetype entry) {
    ShowResultsOrDesignedTexts(outcome, labels);
    if (const Notice* notice = std::get_if<Notice>(&outcome)) {
        ShowNotice(*notice);
        return;
    }
    for (ResultLabel* label : labels) {
        label->KeepWorkingEntry(entry);
    }
}

// The width of a drop-down list's edit field that text can take.
int EditFieldTextWidth(const QComboBox* list) {
    // A line edit keeps this much room on each side of its text.
    constexpr int kLineEditTextMargin = 2;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = true;
    option.frame = list->hasFrame();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    return field.width() - 2 * kLineEditTextMargin;
}

// The stand-in for the designed font is wider than the font the lists were sized for: it is
// narrowed just enough for the designed text to show whole.
void FitDesignedText(QComboBox* list, const QString& designedText) {
    const int needed = list->fontMetrics().horizontalAdvance(designedText);
    const int available = EditFieldTextWidth(list);
    if (needed <= available) {
        return;
    }
    QFont narrowed = list->font();
    narrowed.setStretch(100 * available / needed);
    list->setFont(narrowed);
}

// A sequence kind list starts with its designed text, shown whole from its start (narrowed, if it
// needs to be, when the list is first shown), and no item picked. It completes nothing: a kind
// counts only when its whole text is typed or picked exactly. Keyboard focus lands on its edit
// field, so that field carries the list's name too.
void PrepareKindList(QComboBox* list) {
    const QString designedText = list->currentText();
    WhenFirstShown(list, [list, designedText] { FitDesignedText(list, designedText); });
    list->setCurrentIndex(-1);
    list->setEditText(designedText);
    list->lineEdit()->setCursorPosition(0);
    list->lineEdit()->setAccessibleName(list->accessibleName());
    list->setCompleter(nullptr);
}

// Makes a page current. Keyboard focus on a control of the notebook moves to its tab row first,
// since the page being left is hidden.
void SelectPage(QTabWidget* notebook, QWidget* page) {
    if (page == notebook->currentWidget()) {
        return;
    }
    if (notebook->isAncestorOf(QApplication::focusWidget())) {
        notebook->setFocus();
    }
    notebook->setCurrentWidget(page);
}

// Switches to the next page (forward) or the one before, from the last on to the first and from
// the first back to the last, as Ctrl+Tab and Ctrl+Shift+Tab do. As with those keys, keyboard
// focus on the page being left goes along to the page shown.
void StepPage(QTabWidget* notebook, bool forward) {
    const int pages = notebook->count();
    notebook->setCurrentIndex((notebook->currentIndex() + (forward ? 1 : -1) + pages) % pages);
}

// Shows a window without making it modal; a window already shown comes to the front.
void ShowModeless(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

TMainForm::TMainForm() : ui(std::make_unique<Ui::TMainForm>()) {
    ui->setupUi(this);
    m_settings.decimalSeparator = DecimalSeparatorOf(locale());
    FinishDesignedForm(this);
    // The designed size is the client area; the menu bar lies above it.
    resize(width(), height() + ui->MainMenu1->sizeHint().height());
    setWindowIcon(art::TitleBarIcon());
    for (QComboBox* list : {ui->Select1, ui->Select2}) {
        PrepareKindList(list);
    }
    for (ResultLabel* result : findChildren<ResultLabel*>()) {
        result->KeepDesignedText();
    }
    m_heartLine.emplace(ui->LowLabel, ui->Label20, ui->HighLabel);
    m_degreesHint = new DegreesHint(ui->ClientArea);
    m_working = new WorkingController(this, ui->Working1);
    MakeAngleCalculators();
    ShowKeptAngleUnit();
    ConnectHandlers();
    ConnectShowWorking();
    MakeEnterCompute();
}

TMainForm::~TMainForm() = default;

void TMainForm::ConnectHandlers() {
    using Handler = void (TMainForm::*)();
    const std::pair<QAbstractButton*, Handler> buttonClicks[] = {
        {ui->CalcButton, &TMainForm::CalcButtonClick},
        {ui->SSAButton, &TMainForm::SSAButtonClick},
        {ui->Button4, &TMainForm::Button4Click},
        {ui->Button5, &TMainForm::Button5Click},
        {ui->Button6, &TMainForm::Button6Click},
        {ui->QuadButton, &TMainForm::QuadButtonClick},
        {ui->DistCalc, &TMainForm::DistCalcClick},
        {ui->Button7, &TMainForm::Button7Click},
        {ui->ArCalcButton, &TMainForm::ArCalcButtonClick},
        {ui->SeqCalcButton, &TMainForm::SeqCalcButtonClick},
        {ui->Button9, &TMainForm::Button9Click},
        {ui->Button1, &TMainForm::Button1Click},
        {ui->Button2, &TMainForm::MillButClick},
    };
    for (const auto& [button, handler] : buttonClicks) {
        // The hint of a calculation goes as the next one starts, before it may offer its own.
        ConnectGuarded(button, &QAbstractButton::clicked, m_degreesHint, &DegreesHint::Dismiss);
        ConnectGuarded(button, &QAbstractButton::clicked, this, handler);
    }
    const std::pair<QAction*, Handler> menuClicks[] = {
        // File
        {ui->Quit1, &TMainForm::Quit1Click},
        // Angles
        {ui->Radians1, &TMainForm::Radians1Click},
        {ui->Degrees1, &TMainForm::Degrees1Click},
        // Help
        {ui->About1, &TMainForm::About1Click},
        {ui->Register1, &TMainForm::Register1Click},
    };
    for (const auto& [item, handler] : menuClicks) {
        ConnectGuarded(item, &QAction::triggered, this, handler);
    }
    const std::pair<QKeySequence, Handler> windowKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), &TMainForm::NextPageKey},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), &TMainForm::PreviousPageKey},
        {QKeySequence(Qt::Key_F10), &TMainForm::MenuBarKey},
    };
    for (const auto& [keys, handler] : windowKeys) {
        ConnectGuarded(new QShortcut(keys, this), &QShortcut::activated, this, handler);
    }
}

// "Show Working" of a result opens the Working window at the result's entry.
void TMainForm::ConnectShowWorking() {
    for (ResultLabel* result : findChildren<ResultLabel*>()) {
        ConnectGuarded(result, &ResultLabel::WorkingAsked, this,
                       [this](qsizetype entry) { m_working->ShowEntry(entry); });
    }
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        m_settings.decimalSeparator = DecimalSeparatorOf(locale());
    }
    QMainWindow::changeEvent(event);
}

// Closing the main window, by whatever way, ends the program, even with the donation window open.
void TMainForm::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

// The heading of the working of the calculator with the name, in the unit chosen.
std::string TMainForm::WorkingHeading(std::string_view calculator) const {
    return halvorix::WorkingHeading(*FindCalculator(calculator), m_settings.angleUnit);
}

// Runs a calculation with its reports and a Working. Once it is over, each report comes up in
// the math error box, then the working goes into the run's as one entry under the calculator's
// heading: on a failure too, before the failure goes on to the error box. Gives the outcome and
// the entry's number.
template <typename Calculation>
auto TMainForm::RunRecorded(std::string_view calculator, Calculation&& calculation) {
    using Outcome = std::decay_t<std::invoke_result_t<Calculation&, MathErrorReports&, Working*>>;
    MathErrorReports reports;
    Working working;
    working.heading = WorkingHeading(calculator);
    std::optional<Outcome> outcome;
    std::exception_ptr failed;
    try {
        outcome = calculation(reports, &working);
    } catch (const std::exception& failure) {
        working.failure = FailureMessage(failure);
        failed = std::current_exception();
    }
    ShowMathErrors(reports);
    const qsizetype entry = m_working->Add(WorkingLines(working));
    if (failed) {
        std::rethrow_exception(failed);
    }
    return Recorded<Outcome>{std::move(*outcome), entry};
}

void TMainForm::CalcButtonClick() {
    CalculateAngles(ui->CalcButton);
}

void TMainForm::SSAButtonClick() {
    CalculateAngles(ui->SSAButton);
    OfferDegreesHint(ui->TriangleTrigPage, ui->EditAng, ui->Label1);
}

void TMainForm::Button4Click() {
    CalculateAngles(ui->Button4);
    OfferDegreesHint(ui->TriangleTrigPage, ui->Edit4, ui->Label9);
}

void TMainForm::Button5Click() {
    SelectPage(ui->TabbedNotebook1, ui->AmbiguousCasePage);
}

void TMainForm::Button6Click() {
    CalculateAngles(ui->Button6);
    OfferDegreesHint(ui->AmbiguousCasePage, ui->Edit7, ui->AngLabel1);
}

void TMainForm::QuadButtonClick() {
    const auto roots =
        RunRecorded("SolveQuadratic", [this](MathErrorReports& reports, Working* working) {
            return ResultsOf(SolveQuadratic(TextOf(ui->EditA), TextOf(ui->EditB), TextOf(ui->EditC),
                                            m_settings, reports, working));
        });
    DeliverResults(roots.outcome, {ui->Sol1, ui->Sol2}, roots.entry);
}

void TMainForm::DistCalcClick() {
    const auto distance =
        RunRecorded("PointDistance", [this](MathErrorReports& reports, Working* working) {
            return PointDistance(TextOf(ui->EditX1), TextOf(ui->EditY1), TextOf(ui->EditX2),
                                 TextOf(ui->EditY2), m_settings, reports, working);
        });
    ShowResultOf(ui->AnsLabel, distance.outcome, distance.entry);
}

void TMainForm::Button7Click() {
    const auto factor = RunRecorded("GreatestCommonFactor", [this](MathErrorReports&,
                                                                   Working* working) {
        return GreatestCommonFactor(TextOf(ui->Edit10), TextOf(ui->Edit11), m_settings, working);
    });
    ShowResultOf(ui->Label15, factor.outcome, factor.entry);
}

void TMainForm::ArCalcButtonClick() {
    const auto term = RunRecorded("NthTerm", [this](MathErrorReports&, Working* working) {
        return NthTerm(TextOf(ui->Edit12), TextOf(ui->Edit13), TextOf(ui->Edit14),
                       TextOf(ui->Select1), m_settings, working);
    });
    Deliver(term.outcome, [this, entry = term.entry](const std::string& text) {
        ShowResultOf(ui->Label21, text, entry);
    });
}

// The step lands in the left calculator's "Step" box as well, ready for a term.
void TMainForm::SeqCalcButtonClick() {
    const auto step = RunRecorded("SequenceStep", [this](MathErrorReports&, Working* working) {
        return SequenceStep(TextOf(ui->Select2), TextOf(ui->Edit15), TextOf(ui->Edit16), m_settings,
                            working);
    });
    Deliver(step.outcome, [this, entry = step.entry](const std::string& text) {
        ui->Edit14->setText(Shown(text));
        ShowResultOf(ui->Label23, text, entry);
    });
}

// The line reads the low end, "to", the high end; the core gives the high end first.
void TMainForm::Button9Click() {
    const auto range = RunRecorded("TargetHeartRange", [this](MathErrorReports&, Working* working) {
        return TargetHeartRange(TextOf(ui->RHREdit), TextOf(ui->AgeEdit), m_settings, working);
    });
    m_heartLine->Show(Shown(range.outcome.second), Shown(range.outcome.first));
    for (ResultLabel* end : {ui->LowLabel, ui->HighLabel}) {
        end->KeepWorkingEntry(range.entry);
    }
}

void TMainForm::NextPageKey() {
    StepPage(ui->TabbedNotebook1, true);
}

void TMainForm::PreviousPageKey() {
    StepPage(ui->TabbedNotebook1, false);
}

void TMainForm::MenuBarKey() {
    ui->MainMenu1->setActiveAction(ui->File1->menuAction());
}

void TMainForm::Button1Click() {
    close();
}

void TMainForm::Quit1Click() {
    close();
}

void TMainForm::MillButClick() {
    ShowModeless(RegForm);
}

void TMainForm::Register1Click() {
    ShowModeless(RegForm);
}

// The About window's result is of no use here.
void TMainForm::About1Click() {
    AboutForm->exec();
}

void TMainForm::Radians1Click() {
    UseAngleUnit(AngleUnit::Radians);
}

void TMainForm::Degrees1Click() {
    UseAngleUnit(AngleUnit::Degrees);
}

// The unit chosen in an earlier run; the settings are read this once.
void TMainForm::ShowKeptAngleUnit() {
    m_settings.angleUnit = KeptAngleUnit();
    (m_settings.angleUnit == AngleUnit::Degrees ? ui->Degrees1 : ui->Radians1)->setChecked(true);
}

// A new choice is kept at once for the next start. No hint or result of the other unit stays.
void TMainForm::UseAngleUnit(AngleUnit unit) {
    if (unit == m_settings.angleUnit) {
        return;
    }
    m_settings.angleUnit = unit;
    KeepAngleUnit(unit, this);
    m_degreesHint->Dismiss();
    CalculateAnglesAgain();
}

// The calculators whose results depend on the angle unit. The ambiguous case is drawn as it is
// solved, so its picture follows each outcome, a notice included.
void TMainForm::MakeAngleCalculators() {
    m_angleCalculators = {
        {"AngleFromSides",
         ui->CalcButton,
         {ui->Edit1, ui->Edit2, ui->Edit3},
         {ui->Label2},
         nullptr,
         [this](const BoxTexts& texts, MathErrorReports& reports, Working* working) -> ResultTexts {
             const std::string angle =
                 AngleFromSides(texts[0], texts[1], texts[2], m_settings, reports, working);
             return QStringList{Shown(angle)};
         }},
        {"SideFromSidesAndAngle",
         ui->SSAButton,
         {ui->EditAng, ui->EditSide1, ui->EditSide2},
         {ui->Label1},
         nullptr,
         [this](const BoxTexts& texts, MathErrorReports& reports, Working* working) -> ResultTexts {
             return QStringList{Shown(SideFromSidesAndAngle(texts[0], texts[1], texts[2],
                                                            m_settings, reports, working))};
         }},
        {"AreaFromSidesAndAngle",
         ui->Button4,
         {ui->Edit4, ui->Edit5, ui->Edit6},
         {ui->Label9},
         nullptr,
         [this](const BoxTexts& texts, MathErrorReports&, Working* working) -> ResultTexts {
             return QStringList{
                 Shown(AreaFromSidesAndAngle(texts[0], texts[1], texts[2], m_settings, working))};
         }},
        {"AmbiguousCaseSides",
         ui->Button6,
         {ui->Edit7, ui->Edit8, ui->Edit9},
         {ui->AngLabel1, ui->AngLabel2},
         ui->Image5,
         [this](const BoxTexts& texts, MathErrorReports& reports, Working* working) {
             const AmbiguousCase solved =
                 SolveAmbiguousCase(texts[0], texts[1], texts[2], m_settings, reports, working);
             ui->Image5->Show(solved, m_settings);
             return ResultsOf(AmbiguousCaseTexts(solved, m_settings.decimalSeparator));
         }},
    };
}

TMainForm::AngleCalculator& TMainForm::AngleCalculatorOf(const QAbstractButton* button) {
    return *std::find_if(
        m_angleCalculators.begin(), m_angleCalculators.end(),
        [button](const AngleCalculator& calculator) { return calculator.button == button; });
}

// A click on the calculator's button; the texts its results come from are kept.
void TMainForm::CalculateAngles(const QAbstractButton* button) {
    AngleCalculator& calculator = AngleCalculatorOf(button);
    const BoxTexts texts = TextsOf(calculator.boxes);
    const auto angles = RunRecorded(
        calculator.calculator, [&calculator, &texts](MathErrorReports& reports, Working* working) {
            return calculator.calculate(texts, reports, working);
        });
    calculator.resultsFrom = texts;
    DeliverResults(angles.outcome, calculator.results, angles.entry);
}

// After a change of unit each result is calculated again, without any box, where its boxes still
// hold the texts it came from. Where they changed since, or where the calculation now fails or
// reports a math error, it goes back to its designed text.
void TMainForm::CalculateAnglesAgain() {
    for (AngleCalculator& calculator : m_angleCalculators) {
        if (!calculator.resultsFrom) {
            continue;
        }
        Working working;
        working.heading = WorkingHeading(calculator.calculator);
        std::optional<ResultTexts> outcome;
        const bool calculated =
            *calculator.resultsFrom == TextsOf(calculator.boxes) &&
            RunWithoutBoxes([&calculator, &working, &outcome](MathErrorReports& reports) {
                outcome = calculator.calculate(*calculator.resultsFrom, reports, &working);
            });
        if (!calculated) {
            ShowDesignedResults(calculator);
            continue;
        }
        ShowResultsOrDesignedTexts(*outcome, calculator.results);
        // A result calculated again is a new result: its working is the one in the new unit.
        if (std::holds_alternative<QStringList>(*outcome)) {
            const qsizetype entry = m_working->Add(WorkingLines(working));
            for (ResultLabel* label : calculator.results) {
                label->KeepWorkingEntry(entry);
            }
        }
    }
}

void TMainForm::ShowDesignedResults(AngleCalculator& calculator) {
    for (ResultLabel* result : calculator.results) {
        result->ShowDesignedText();
    }
    if (calculator.picture != nullptr) {
        calculator.picture->ShowDesigned();
    }
    calculator.resultsFrom.reset();
}

// Read in radians, an angle that no triangle has was likely meant in degrees: the result stands
// as calculated, and a hint beside it says so.
void TMainForm::OfferDegreesHint(QWidget* page, const QLineEdit* angleBox, QWidget* result) {
    if (m_settings.angleUnit == AngleUnit::Radians) {
        m_degreesHint->Offer(page, TextOf(angleBox), m_settings.decimalSeparator, result);
    }
}

// Enter in a box or list of a calculator group runs the group's button. The boxes of the first
// triangle group and of the left sequence calculator lie in their group's frame but are children
// of the page, so each box is named with its button.
void TMainForm::MakeEnterCompute() {
    const EnterTarget targets[] = {
        // Triangle Trig: the angle, the third side, the area.
        {ui->Edit1, ui->CalcButton},
        {ui->Edit2, ui->CalcButton},
        {ui->Edit3, ui->CalcButton},
        {ui->EditAng, ui->SSAButton},
        {ui->EditSide1, ui->SSAButton},
        {ui->EditSide2, ui->SSAButton},
        {ui->Edit4, ui->Button4},
        {ui->Edit5, ui->Button4},
        {ui->Edit6, ui->Button4},
        // Ambiguious Case.
        {ui->Edit7, ui->Button6},
        {ui->Edit8, ui->Button6},
        {ui->Edit9, ui->Button6},
        // Aglebra: the quadratic, the distance, the common factor.
        {ui->EditA, ui->QuadButton},
        {ui->EditB, ui->QuadButton},
        {ui->EditC, ui->QuadButton},
        {ui->EditX1, ui->DistCalc},
        {ui->EditY1, ui->DistCalc},
        {ui->EditX2, ui->DistCalc},
        {ui->EditY2, ui->DistCalc},
        {ui->Edit10, ui->Button7},
        {ui->Edit11, ui->Button7},
        // Sequences: the left kind list belongs to the term, the right one to the step.
        {ui->Select1, ui->ArCalcButton},
        {ui->Edit12, ui->ArCalcButton},
        {ui->Edit13, ui->ArCalcButton},
        {ui->Edit14, ui->ArCalcButton},
        {ui->Edit15, ui->SeqCalcButton},
        {ui->Edit16, ui->SeqCalcButton},
        {ui->Edit17, ui->SeqCalcButton},
        {ui->Select2, ui->SeqCalcButton},
        // Targe Heart Range.
        {ui->RHREdit, ui->Button9},
        {ui->AgeEdit, ui->Button9},
    };
    new EnterComputes(targets, this);
}

} // namespace halvorix::ui
