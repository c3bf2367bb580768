// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/regform.h"

#include "ui/art.h"
#include "ui/designed_form.h"
#include "ui/guard.h"

namespace halvorix::ui {

TRegForm::TRegForm() {
    ui.setupUi(this);
    FinishDesignedForm(this);
    setWindowIcon(art::TitleBarIcon());
    ConnectGuarded(ui.CloseButt, &QPushButton::clicked, this, &TRegForm::CloseButtClick);
}

void TRegForm::CloseButtClick() {
    close();
}

} // namespace halvorix::ui
