// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/font_configuration.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"
#include "ui/windows/mainform.h"
#include "ui/windows/program_windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    halvorix::app::FontConfigurationReadAside fontConfiguration;
    QApplication application(argc, argv);
    fontConfiguration.Wait();
    return halvorix::ui::RunGuardedStartUp([] {
        halvorix::ui::PrepareApplication();
        const halvorix::ui::ProgramWindows windows;
        halvorix::ui::MainForm->show();
        QApplication::exec();
    });
}
