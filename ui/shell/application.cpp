// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/application.h"

#include "core/errors.h"
#include "core/numeric.h"
#include "ui/pictures/art.h"
#include "ui/results/accessibility.h"
#include "ui/shell/message_boxes.h"
#include "ui/windows/designed_style.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

namespace halvorix::ui {

namespace {

// The forms name the fonts of the desktop they were designed on. Where a family is missing, the
// first installed one of its look-alikes stands in (Liberation Sans, for instance, keeps the
// captions as narrow as the boxes and buttons expect); with none of them the desktop's own
// substitution applies.
void UseFontSubstitutes() {
    const QStringList sansSerif = {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                   QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("Nimbus Sans")};
    const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                               QStringLiteral("DejaVu Serif")};
    const QStringList monospace = {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                   QStringLiteral("DejaVu Sans Mono")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansSerif);
    QFont::insertSubstitutions(QStringLiteral("Baskerville Old Face"), serif);
    QFont::insertSubstitutions(QStringLiteral("OCR A Extended"), monospace);
}

} // namespace

void PrepareApplication() {
    // The title is the application name, not a display name: Qt would append a display name to
    // every window caption.
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("halvorix"));
    QApplication::setWindowIcon(art::ApplicationIcon());
    // The application owns its style; the designed style wraps the desktop's current one.
    QApplication::setStyle(new DesignedStyle(QApplication::style()->name()));
    UseFontSubstitutes();
    InstallAccessibleInterfaces();
    ResetFloatingPointEnvironment();
}

int RunGuardedStartUp(const std::function<void()>& startUp) {
    try {
        startUp();
    } catch (const Exception& failure) {
        ShowFailure(failure);
    }
    return 0;
}

} // namespace halvorix::ui
