// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/working_settings.h"

#include <QSettings>
#include <QString>

namespace halvorix::ui {

namespace {

// The settings file of the angle unit.
constexpr char kOrganisation[] = "Brenvale";
constexpr char kProgram[] = "Halvorix";
// The Working window's keys, and the values of its state.
constexpr char kWorkingKey[] = "working";
constexpr char kGeometryKey[] = "workingGeometry";
constexpr char kOpen[] = "open";
constexpr char kClosed[] = "closed";

QString Key(const char* key) {
    return QString::fromLatin1(key);
}

QSettings ProgramSettings() {
    return QSettings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kProgram));
}

} // namespace

bool KeptWorkingOpen() {
    return ProgramSettings().value(Key(kWorkingKey)).toString() == QLatin1String(kOpen);
}

void KeepWorkingOpen(bool open) {
    ProgramSettings().setValue(Key(kWorkingKey), QString::fromLatin1(open ? kOpen : kClosed));
}

// A value of any other type reads as no geometry.
QByteArray KeptWorkingGeometry() {
    const QVariant kept = ProgramSettings().value(Key(kGeometryKey));
    return kept.typeId() == QMetaType::QByteArray ? kept.toByteArray() : QByteArray();
}

void KeepWorkingGeometry(const QByteArray& geometry) {
    ProgramSettings().setValue(Key(kGeometryKey), geometry);
}

} // namespace halvorix::ui
