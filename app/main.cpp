// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/font_configuration.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"
#include "ui/windows/mainform.h"
#include "ui/windows/program_windows.h"

#include <QApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char* argv[]) {
#if defined(__GLIBC__)
    // Every thread allocates from one arena of the C library's allocator. Left to itself, glibc
    // gives the thread that reads the font configuration an arena of its own, and what fontconfig
    // frees there after reading serves nothing afterwards: the windows, made on the main thread,
    // allocate elsewhere. One arena holds some 100 KiB less at the first window (the medians of
    // 150 starts: 31,732 KiB against 31,820 KiB), a third of a hundredth of a peak that stands at
    // about 1.1 times the plain floor's (bench/startup.sh); sharing its lock costs a start no time
    // that shows (27.2 ms to the first window either way).
    mallopt(M_ARENA_MAX, 1);
#endif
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
