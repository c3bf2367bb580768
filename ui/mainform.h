// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numeric.h"
#include "ui/degrees_hint.h"
#include "ui/result_label.h"
#include "ui_mainform.h"

#include <QMainWindow>

#include <optional>

namespace halvorix::ui {

// The main window: the notebook of six pages, the two buttons under it and the menu bar. Each
// calculator button's handler reads its boxes, calls one operation of the calculation core and
// writes the returned texts, or shows the returned notice.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    TMainForm();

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

    void ConnectHandlers();
    void MakeEnterCompute();
    void ShowKeptAngleUnit();
    void UseAngleUnit(AngleUnit unit);
    void OfferDegreesHint(QWidget* page, const QLineEdit* angleBox, QWidget* result);

    Ui::TMainForm ui;
    // The unit the triangle pages read and show angles in.
    AngleUnit m_angleUnit = AngleUnit::Radians;
    // Owned by the client area.
    DegreesHint* m_degreesHint = nullptr;
    // Made once the form has its designed sizes.
    std::optional<ResultLine> m_heartLine;
};

} // namespace halvorix::ui
