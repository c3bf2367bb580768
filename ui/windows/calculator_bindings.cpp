// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/calculator_bindings.h"

#include "ui_mainform.h"

#include <QComboBox>
#include <QLineEdit>

#include <string>

namespace halvorix::ui {

namespace {

// The registry's entry with the name. A name that the registry lacks is a mistake in the table
// below, which no window can be made with.
const Calculator* Registered(std::string_view name) {
    const Calculator* calculator = FindCalculator(name);
    if (calculator == nullptr) {
        qFatal("the registry has no calculator %s", std::string(name).c_str());
    }
    return calculator;
}

std::string TextOf(const QLineEdit* box) {
    return box->text().toStdString();
}

std::string TextOf(const QComboBox* list) {
    return list->currentText().toStdString();
}

} // namespace

// The boxes of the first triangle group and of the left sequence calculator lie in their group's
// frame but are children of the page, and the sequence step's third number is in its group but
// not read: each calculator names its controls here.
std::vector<CalculatorBinding> BindCalculators(const Ui::TMainForm& form) {
    return {
        {.calculator = Registered("AngleFromSides"),
         .button = form.CalcButton,
         .inputs = {form.Edit1, form.Edit2, form.Edit3},
         .results = {form.Label2}},
        {.calculator = Registered("SideFromSidesAndAngle"),
         .button = form.SSAButton,
         .inputs = {form.EditAng, form.EditSide1, form.EditSide2},
         .results = {form.Label1}},
        {.calculator = Registered("AreaFromSidesAndAngle"),
         .button = form.Button4,
         .inputs = {form.Edit4, form.Edit5, form.Edit6},
         .results = {form.Label9}},
        {.calculator = Registered("AmbiguousCaseSides"),
         .button = form.Button6,
         .inputs = {form.Edit7, form.Edit8, form.Edit9},
         .results = {form.AngLabel1, form.AngLabel2},
         .picture = form.Image5},
        {.calculator = Registered("SolveQuadratic"),
         .button = form.QuadButton,
         .inputs = {form.EditA, form.EditB, form.EditC},
         .results = {form.Sol1, form.Sol2}},
        {.calculator = Registered("PointDistance"),
         .button = form.DistCalc,
         .inputs = {form.EditX1, form.EditY1, form.EditX2, form.EditY2},
         .results = {form.AnsLabel}},
        {.calculator = Registered("GreatestCommonFactor"),
         .button = form.Button7,
         .inputs = {form.Edit10, form.Edit11},
         .results = {form.Label15}},
        {.calculator = Registered("NthTerm"),
         .button = form.ArCalcButton,
         .inputs = {form.Edit12, form.Edit13, form.Edit14, form.Select1},
         .results = {form.Label21}},
        // The step lands in the left calculator's "Step" box as well, ready for a term.
        {.calculator = Registered("SequenceStep"),
         .button = form.SeqCalcButton,
         .inputs = {form.Select2, form.Edit15, form.Edit16},
         .results = {form.Label23},
         .resultBox = form.Edit14,
         .unreadBoxes = {form.Edit17}},
        // The core gives the high end first; the line reads the low end, "to", the high end.
        {.calculator = Registered("TargetHeartRange"),
         .button = form.Button9,
         .inputs = {form.RHREdit, form.AgeEdit},
         .results = {form.HighLabel, form.LowLabel},
         .line = ResultLine(form.LowLabel, form.Label20, form.HighLabel)},
    };
}

BoxTexts TextsOf(const QList<InputControl>& inputs) {
    BoxTexts texts;
    for (const InputControl& input : inputs) {
        texts.push_back(std::visit([](const auto* control) { return TextOf(control); }, input));
    }
    return texts;
}

QWidget* WidgetOf(const InputControl& input) {
    return std::visit([](QWidget* control) { return control; }, input);
}

} // namespace halvorix::ui
