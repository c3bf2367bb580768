// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/regform.h"

#include "ui/pictures/art.h"
#include "ui/windows/designed_form.h"
#include "ui/shell/guard.h"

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
