// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_boxes.h"

#include "core/errors.h"
#include "core/numeric.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace halvorix::ui {

namespace {

// Every box of the program: no owner window, so it is modal for the whole application, and
// plain text, so that a quoted box text is shown exactly as it was typed.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// The whole message: a failure of the core keeps every byte of the text it quotes.
std::string MessageOf(const std::exception& failure) {
    const auto* calculationFailure = dynamic_cast<const Exception*>(&failure);
    return calculationFailure != nullptr ? calculationFailure->message() : failure.what();
}

// The text of a failure's box: its message and a period. A conversion failure quotes the box
// text at the start of its message; in the box that text stands between Unicode directional
// isolates, so that no character the user typed, a right-to-left override for one, can reorder the
// rest of the message.
QString BoxText(const std::exception& failure) {
    const std::string message = MessageOf(failure) + '.';
    const auto* conversion = dynamic_cast<const EConvertError*>(&failure);
    if (conversion == nullptr) {
        return QString::fromStdString(message);
    }
    constexpr char kFirstStrongIsolate[] = "\u2068";
    constexpr char kPopDirectionalIsolate[] = "\u2069";
    const std::string& quoted = conversion->quotedText();
    const std::string afterQuote = message.substr(1 + quoted.size());
    return QString::fromStdString(std::string("'") + kFirstStrongIsolate + quoted +
                                  kPopDirectionalIsolate + afterQuote);
}

} // namespace

void ShowNotice(const Notice& notice) {
    ShowMessageBox(QMessageBox::NoIcon, QString::fromStdString(notice.caption),
                   QString::fromStdString(notice.text));
}

void ShowFailure(const std::exception& failure) {
    ResetFloatingPointEnvironment();
    // The application title is read now: before start-up sets it, it is the program's name.
    ShowMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), BoxText(failure));
}

void ShowMathError(const std::string& report) {
    const QString programFile = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ShowMessageBox(QMessageBox::Critical, programFile, QString::fromStdString(report));
}

} // namespace halvorix::ui
