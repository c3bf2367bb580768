// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/working/printing.h"

#include <QString>

namespace halvorix::ui {

// The printing module as loaded: its printing, or none and why it could not be loaded.
struct LoadedPrinting {
    Printing* printing = nullptr;
    QString whyNot;
};

// Loads the printing module at the first call and keeps it for the rest of the run; later calls
// give what the first one found. The module is looked for in the package's private folder,
// found from the program's folder, then in a "halvorix" folder in each of Qt's plugin folders.
const LoadedPrinting& LoadPrinting();

} // namespace halvorix::ui
