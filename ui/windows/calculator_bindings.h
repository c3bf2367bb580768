// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculators.h"
#include "ui/results/result_label.h"

#include <QList>

#include <optional>
#include <string>
#include <variant>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace Ui {
class TMainForm;
}

namespace halvorix::ui {

class AmbiguousCasePicture;

// A box or a drop-down list that a calculator reads.
using InputControl = std::variant<QLineEdit*, QComboBox*>;
// The texts of a calculator's boxes and lists, in the order it reads them.
using BoxTexts = std::vector<std::string>;

// One calculator on the main window: its entry of the registry and the controls it is bound to.
// The entry says what the calculator reads and gives, and whether it uses the angle unit.
struct CalculatorBinding {
    const Calculator* calculator;
    QAbstractButton* button;
    // One box or list for each of the entry's inputs, in their order.
    QList<InputControl> inputs;
    // One label for each of the entry's results, in their order.
    QList<ResultLabel*> results;
    // The picture that draws the calculation as it was solved, where the entry gives that.
    AmbiguousCasePicture* picture = nullptr;
    // A box that takes the first result as well, before the labels do.
    QLineEdit* resultBox = nullptr;
    // The line the labels stand on, where they show a range.
    std::optional<ResultLine> line = std::nullopt;
    // The boxes of the calculator's group that it does not read; Enter there runs it as well.
    QList<QLineEdit*> unreadBoxes = {};
};

// The main window's calculators, one for each entry of the registry, bound to the form's
// controls. Made once the form has its designed sizes, which a range's line keeps.
std::vector<CalculatorBinding> BindCalculators(const Ui::TMainForm& form);

// The whole text of each box and list, as it stands.
BoxTexts TextsOf(const QList<InputControl>& inputs);

// The control as a widget.
QWidget* WidgetOf(const InputControl& input);

} // namespace halvorix::ui
