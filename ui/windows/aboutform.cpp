// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/aboutform.h"

#include "ui/shell/guard.h"
#include "ui/windows/designed_form.h"
#include "ui_aboutform.h"

namespace halvorix::ui {

TAboutForm::TAboutForm() : ui(std::make_unique<Ui::TAboutForm>()) {
    ui->setupUi(this);
    FinishDesignedForm(this);
    ConnectGuarded(ui->Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

TAboutForm::~TAboutForm() = default;

// Ends the modal run with the cancel result; the window is hidden and kept for the next time.
void TAboutForm::Button1Click() {
    close();
}

} // namespace halvorix::ui
