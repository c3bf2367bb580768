// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/outcome.h"

#include <QString>

#include <exception>
#include <string>

class QWidget;

namespace halvorix::ui {

// The plain box of a calculator's outcome that is not a number: the notice's text and caption,
// no icon, one OK button; every window of the program waits until it is dismissed.
void ShowNotice(const Notice& notice);

// The error box: the failure's message followed by ".", captioned with the application title,
// the stop icon and one OK button. A text the message quotes from a box is isolated from the
// rest of it for the bidirectional layout and shown without directional formatting characters,
// so that it cannot reorder the message. The floating-point environment is reset first, so that
// the next click starts clean.
void ShowFailure(const std::exception& failure);

// The math error box, which shows a report of the math functions ("acos: DOMAIN error"): the
// report text unchanged, captioned with the program file's name, the stop icon and one OK button,
// modal for the whole program. Each report of a calculation is shown once the calculation is
// over, in the order made, before its results or its error box.
void ShowMathError(const std::string& report);

// The box that says the choice of angle unit holds for this run only, since the settings file
// cannot be written: the file's name, captioned with the application title, the warning icon and
// one OK button. It stands over the window and leaves it usable, and comes up once while the
// window lives.
void ShowSettingsNotKept(QWidget* window, const QString& fileName);

// The whole message of a failure, as the error box shows it before its period: a failure of the
// core keeps every byte of the text it quotes.
std::string FailureMessage(const std::exception& failure);

} // namespace halvorix::ui
