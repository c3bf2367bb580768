// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace halvorix::ui {

// Whether the Working window was open when the program last ended, kept beside the angle unit:
// closed on a first start and for a settings file that is missing, unreadable or holds anything
// but a known state.
bool KeptWorkingOpen();
void KeepWorkingOpen(bool open);

// Where the Working window stood and how large it was, as QWidget::saveGeometry gives it; empty
// when none is kept.
QByteArray KeptWorkingGeometry();
void KeepWorkingGeometry(const QByteArray& geometry);

} // namespace halvorix::ui
