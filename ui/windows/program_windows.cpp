// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/program_windows.h"

#include "ui/windows/aboutform.h"
#include "ui/windows/designed_form.h"
#include "ui/windows/mainform.h"
#include "ui/windows/regform.h"

namespace halvorix::ui {

TMainForm* MainForm = nullptr;
TAboutForm* AboutForm = nullptr;
TRegForm* RegForm = nullptr;

ProgramWindows::ProgramWindows() {
    const DesignedFontsAsSet designedFonts;
    m_mainForm = std::make_unique<TMainForm>();
    m_aboutForm = std::make_unique<TAboutForm>();
    m_regForm = std::make_unique<TRegForm>();
    MainForm = m_mainForm.get();
    AboutForm = m_aboutForm.get();
    RegForm = m_regForm.get();
}

ProgramWindows::~ProgramWindows() {
    MainForm = nullptr;
    AboutForm = nullptr;
    RegForm = nullptr;
}

} // namespace halvorix::ui
