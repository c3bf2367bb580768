// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings.h"

#include <QSettings>

namespace halvorix::ui {

namespace {

// The settings file's names. The application name is the program's title, "Brenvale Halvorix
// V. 3.0", which captions the error box and names the task-bar entry, so the settings are named
// here rather than after the application object.
constexpr char kOrganisation[] = "Brenvale";
constexpr char kProgram[] = "Halvorix";
// The one key the program keeps, and its values.
constexpr char kAngleUnitKey[] = "angles";
constexpr char kRadians[] = "radians";
constexpr char kDegrees[] = "degrees";

} // namespace

AngleUnit KeptAngleUnit() {
    const QSettings settings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kProgram));
    const QString kept = settings.value(QString::fromLatin1(kAngleUnitKey)).toString();
    return kept == QLatin1String(kDegrees) ? AngleUnit::Degrees : AngleUnit::Radians;
}

void KeepAngleUnit(AngleUnit unit) {
    QSettings settings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kProgram));
    settings.setValue(QString::fromLatin1(kAngleUnitKey),
                      QString::fromLatin1(unit == AngleUnit::Degrees ? kDegrees : kRadians));
}

} // namespace halvorix::ui
