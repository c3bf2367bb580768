// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutForm;
}

namespace halvorix::ui {

// The About window: names the product, its makers and its version; always shown modally.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    TAboutForm();
    ~TAboutForm() override;

private:
    void Button1Click();

    // The designed form, by pointer so that users of the window need none of uic's output.
    std::unique_ptr<Ui::TAboutForm> ui;
};

} // namespace halvorix::ui
