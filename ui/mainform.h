#pragma once

#include "ui_mainform.h"

#include <QMainWindow>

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

    void ConnectHandlers();

    Ui::TMainForm ui;
};

} // namespace halvorix::ui
