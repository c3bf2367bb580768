// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TRegForm;
}

namespace halvorix::ui {

// The donation-notice window: tells the user that the program is free and invites donations.
// Shown modelessly; closing it only hides it.
class TRegForm : public QWidget {
    Q_OBJECT

public:
    TRegForm();
    ~TRegForm() override;

private:
    void CloseButtClick();

    // The designed form, by pointer so that users of the window need none of uic's output.
    std::unique_ptr<Ui::TRegForm> ui;
};

} // namespace halvorix::ui
