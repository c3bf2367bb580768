// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_aboutform.h"

#include <QDialog>

namespace halvorix::ui {

// The About window: names the product, its makers and its version; always shown modally.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    TAboutForm();

private:
    void Button1Click();

    Ui::TAboutForm ui;
};

} // namespace halvorix::ui
