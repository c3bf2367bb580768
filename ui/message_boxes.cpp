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

// A conversion failure's message starts with the box text in quotes, "'text' is not a valid ...".
// In the box the quoted text stands between Unicode directional isolates, so that no character the
// user typed, a right-to-left override for one, can reorder the rest of the message.
QString WithQuotedTextIsolated(const std::exception& failure, const QString& message) {
    constexpr char16_t kFirstStrongIsolate = u'\u2068';
    constexpr char16_t kPopDirectionalIsolate = u'\u2069';
    const qsizetype closingQuote = message.lastIndexOf(QLatin1String("' is not a valid "));
    if (dynamic_cast<const EConvertError*>(&failure) == nullptr ||
        !message.startsWith(QLatin1Char('\'')) || closingQuote < 1) {
        return message;
    }
    return message.left(1) + QChar(kFirstStrongIsolate) + message.mid(1, closingQuote - 1) +
           QChar(kPopDirectionalIsolate) + message.mid(closingQuote);
}

} // namespace

void ShowNotice(const Notice& notice) {
    ShowMessageBox(QMessageBox::NoIcon, QString::fromStdString(notice.caption),
                   QString::fromStdString(notice.text));
}

void ShowFailure(const std::exception& failure) {
    ResetFloatingPointEnvironment();
    // The application title is read now: before start-up sets it, it is the program's name.
    const QString message = QString::fromStdString(MessageOf(failure)) + QLatin1Char('.');
    ShowMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(),
                   WithQuotedTextIsolated(failure, message));
}

void ShowMathError(const std::string& report) {
    const QString programFile = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ShowMessageBox(QMessageBox::Critical, programFile, QString::fromStdString(report));
}

} // namespace halvorix::ui
