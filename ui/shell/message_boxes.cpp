// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/message_boxes.h"

#include "core/directional_formatting.h"
#include "core/errors.h"
#include "core/numeric.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

namespace halvorix::ui {

namespace {

// The settings box's text, with the settings file's name for %1, and the box's object name.
constexpr char kSettingsNotKept[] =
    "The angle unit you chose holds until the program ends, but it cannot be kept for the next "
    "start: the settings file %1 cannot be written.";
constexpr char kSettingsNotKeptName[] = "SettingsNotKeptBox";

// The answer of the stand-in that lives, if one does.
const ModalBoxStandIn::Answer* g_standInAnswer = nullptr;

// What every box of the program shows: the icon, the caption, the text, as plain text so that a
// quoted box text is shown exactly as it was typed, and one OK button.
void Compose(QMessageBox& box, QMessageBox::Icon icon, const QString& caption,
             const QString& text) {
    box.setIcon(icon);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
}

// Every modal box of the program: no owner window, so it is modal for the whole application. It
// waits until the student dismisses it, unless a stand-in answers it.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box;
    Compose(box, icon, caption, text);
    box.setWindowModality(Qt::ApplicationModal);
    if (g_standInAnswer != nullptr) {
        (*g_standInAnswer)(box);
    } else {
        box.exec();
    }
}

} // namespace

// A conversion failure quotes the box text at the start of its message.
QString FailureBoxText(const std::exception& failure) {
    const std::string message = FailureMessage(failure) + '.';
    const auto* conversion = dynamic_cast<const EConvertError*>(&failure);
    if (conversion == nullptr) {
        return QString::fromStdString(message);
    }
    constexpr QChar kFirstStrongIsolate(u'\u2068');
    constexpr QChar kPopDirectionalIsolate(u'\u2069');
    const std::string& quoted = conversion->quotedText();
    const QString shownQuote = QString::fromStdString(WithoutDirectionalFormatting(quoted));
    const QString afterQuote = QString::fromStdString(message.substr(1 + quoted.size()));
    return QStringLiteral("'") + kFirstStrongIsolate + shownQuote + kPopDirectionalIsolate +
           afterQuote;
}

void ShowNotice(const Notice& notice) {
    ShowMessageBox(QMessageBox::NoIcon, QString::fromStdString(notice.caption),
                   QString::fromStdString(notice.text));
}

void ShowFailure(const std::exception& failure) {
    ResetFloatingPointEnvironment();
    // The application title is read now: before start-up sets it, it is the program's name.
    ShowMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(),
                   FailureBoxText(failure));
}

void ShowMathError(const std::string& report) {
    const QString programFile = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ShowMessageBox(QMessageBox::Critical, programFile, QString::fromStdString(report));
}

// The box is the window's, made the first time and only hidden when it is closed, so that the
// window has it once.
void ShowSettingsNotKept(QWidget* window, const QString& fileName) {
    const QString name = QString::fromLatin1(kSettingsNotKeptName);
    if (window->findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    auto* box = new QMessageBox(window);
    box->setObjectName(name);
    Compose(*box, QMessageBox::Warning, QCoreApplication::applicationName(),
            QString::fromUtf8(kSettingsNotKept).arg(fileName));
    box->setWindowModality(Qt::NonModal);
    box->show();
}

std::string FailureMessage(const std::exception& failure) {
    const auto* calculationFailure = dynamic_cast<const Exception*>(&failure);
    return calculationFailure != nullptr ? calculationFailure->message() : failure.what();
}

ModalBoxStandIn::ModalBoxStandIn(Answer answer)
    : m_answer(std::move(answer)), m_answerBefore(g_standInAnswer) {
    g_standInAnswer = &m_answer;
}

ModalBoxStandIn::~ModalBoxStandIn() {
    g_standInAnswer = m_answerBefore;
}

} // namespace halvorix::ui
