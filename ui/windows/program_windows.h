// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace halvorix::ui {

class TMainForm;
class TAboutForm;
class TRegForm;

// The program's three windows, reachable by the handlers while the program runs.
extern TMainForm* MainForm;
extern TAboutForm* AboutForm;
extern TRegForm* RegForm;

// Owns the three windows for the run: creates MainForm, AboutForm and RegForm in that order, all
// hidden, each font taking its designed pixel height as the form sets it (DesignedFontsAsSet),
// and destroys them when the program ends.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

private:
    std::unique_ptr<TMainForm> m_mainForm;
    std::unique_ptr<TAboutForm> m_aboutForm;
    std::unique_ptr<TRegForm> m_regForm;
};

} // namespace halvorix::ui
