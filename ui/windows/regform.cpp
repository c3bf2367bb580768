// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/regform.h"

#include "ui/pictures/art.h"
#include "ui/shell/guard.h"
#include "ui/windows/designed_form.h"
#include "ui_regform.h"

namespace halvorix::ui {

TRegForm::TRegForm() : ui(std::make_unique<Ui::TRegForm>()) {
    ui->setupUi(this);
    FinishDesignedForm(this);
    setWindowIcon(art::TitleBarIcon());
    ConnectGuarded(ui->CloseButt, &QPushButton::clicked, this, &TRegForm::CloseButtClick);
}

TRegForm::~TRegForm() = default;

void TRegForm::CloseButtClick() {
    close();
}

} // namespace halvorix::ui
