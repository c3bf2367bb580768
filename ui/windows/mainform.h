// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation_settings.h"
#include "core/numeric.h"
#include "core/outcome.h"
#include "core/working.h"
#include "ui/results/result_label.h"
#include "ui/windows/degrees_hint.h"
#include "ui/working/working_controller.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace Ui {
class TMainForm;
}

namespace halvorix::ui {

class AmbiguousCasePicture;

// The texts of a calculator's boxes, in the order it reads them.
using BoxTexts = std::vector<std::string>;
// The result texts of a calculator in the order of its labels, or the notice that it has none.
using ResultTexts = std::variant<QStringList, Notice>;

// The main window: the notebook of six pages, the two buttons under it and the menu bar. Each
// calculator button's handler reads its boxes, calls one operation of the calculation core and
// writes the returned texts, or shows the returned notice. Each calculation adds its working to
// the working of the run, which the View menu shows.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    TMainForm();
    ~TMainForm() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Triangle Trig page.
    void CalcButtonClick();
    void SSAButtonClick();
    void Button4Click();
    void Button5Click();
    // Ambiguious Case page.
    void Button6Click();
    // Aglebra page.
    void QuadButtonClick();
    void DistCalcClick();
    void Button7Click();
    // Sequences page.
    void ArCalcButtonClick();
    void SeqCalcButtonClick();
    // Targe Heart Range page.
    void Button9Click();
    // The buttons under the notebook and the menu.
    void Button1Click();
    void Quit1Click();
    void MillButClick();
    void Register1Click();
    void About1Click();
    void Radians1Click();
    void Degrees1Click();
    // Ctrl+PageDown and Ctrl+PageUp switch pages as Ctrl+Tab and Ctrl+Shift+Tab do.
    void NextPageKey();
    void PreviousPageKey();
    // F10 opens the menu bar's first menu, as in other desktop programs.
    void MenuBarKey();

    // A calculator that reads or shows angles. The box texts its results came from are kept, so
    // that a change of unit can calculate them again.
    struct AngleCalculator {
        // The name of its core calculator.
        std::string_view calculator;
        QAbstractButton* button;
        QList<const QLineEdit*> boxes;
        QList<ResultLabel*> results;
        // The picture that shows the calculation as well, if any.
        AmbiguousCasePicture* picture;
        // The outcome for the box texts under the current settings, its math functions' reports
        // added to the reports and its working recorded in the Working when there is one.
        std::function<ResultTexts(const BoxTexts&, MathErrorReports&, Working*)> calculate;
        // None while the results show their designed texts.
        std::optional<BoxTexts> resultsFrom = std::nullopt;
    };

    void ConnectHandlers();
    void ConnectShowWorking();
    void MakeEnterCompute();
    void MakeAngleCalculators();
    void ShowKeptAngleUnit();
    void UseAngleUnit(AngleUnit unit);
    void OfferDegreesHint(QWidget* page, const QLineEdit* angleBox, QWidget* result);
    AngleCalculator& AngleCalculatorOf(const QAbstractButton* button);
    void CalculateAngles(const QAbstractButton* button);
    void CalculateAnglesAgain();
    void ShowDesignedResults(AngleCalculator& calculator);
    std::string WorkingHeading(std::string_view calculator) const;
    template <typename Calculation>
    auto RunRecorded(std::string_view calculator, Calculation&& calculation);

    // The designed form, by pointer so that users of the window need none of uic's output.
    std::unique_ptr<Ui::TMainForm> ui;
    // The unit the triangle pages read and show angles in, and the decimal separator of the
    // window's locale, with which every calculation reads and writes its reals.
    CalculationSettings m_settings;
    // Owned by the client area.
    DegreesHint* m_degreesHint = nullptr;
    // Made once the form has its designed sizes.
    std::optional<ResultLine> m_heartLine;
    std::vector<AngleCalculator> m_angleCalculators;
    // The working of the run and its window; owned by the form.
    WorkingController* m_working = nullptr;
};

} // namespace halvorix::ui
