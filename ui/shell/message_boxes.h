// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/outcome.h"

#include <QString>

#include <exception>
#include <functional>
#include <string>

class QMessageBox;
class QWidget;

namespace halvorix::ui {

// The plain box of a calculator's outcome that is not a number: the notice's text and caption,
// no icon, one OK button; every window of the program waits until it is dismissed.
void ShowNotice(const Notice& notice);

// The error box: FailureBoxText, captioned with the application title, the stop icon and one OK
// button. The floating-point environment is reset first, so that the next click starts clean.
void ShowFailure(const std::exception& failure);

// The text of a failure's error box: its message and a period. A conversion failure's message
// quotes a box text; here that text stands between Unicode directional isolates, without the
// directional formatting characters the user may have typed, so that none of them, a
// right-to-left override or a closing isolate for one, can reorder the rest of the message. The
// failure's own message keeps them.
QString FailureBoxText(const std::exception& failure);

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

// Stands in for the student at the program's modal boxes while it lives: each box that would come
// up and wait is made as it would be shown and handed to the answer instead, and the program goes
// on at once, as after a click on OK. A test makes one for its scope to read what the program
// would show; when it ends, the stand-in made before it answers again, or else the student.
class ModalBoxStandIn {
public:
    using Answer = std::function<void(const QMessageBox& box)>;

    explicit ModalBoxStandIn(Answer answer);
    ~ModalBoxStandIn();
    ModalBoxStandIn(const ModalBoxStandIn&) = delete;
    ModalBoxStandIn& operator=(const ModalBoxStandIn&) = delete;

private:
    Answer m_answer;
    const Answer* m_answerBefore;
};

} // namespace halvorix::ui
