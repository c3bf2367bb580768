// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_regform.h"

#include <QWidget>

namespace halvorix::ui {

// The donation-notice window: tells the user that the program is free and invites donations.
// Shown modelessly; closing it only hides it.
class TRegForm : public QWidget {
    Q_OBJECT

public:
    TRegForm();

private:
    void CloseButtClick();

    Ui::TRegForm ui;
};

} // namespace halvorix::ui
