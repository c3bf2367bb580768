// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "ui/forms.h"
#include "ui/mainform.h"

#include <QApplication>

// Runs the desktop program's start-up and event loop inside a guard, whose result becomes the exit
// code.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return halvorix::ui::RunGuardedStartUp([] {
        halvorix::ui::PrepareApplication();
        // Named, not a temporary, so it lives until the event loop has returned.
        const halvorix::ui::ProgramWindows windows;
        halvorix::ui::MainForm->show();
        QApplication::exec();
    });
}
