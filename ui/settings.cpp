// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings.h"

#include "ui/message_boxes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace halvorix::ui {

namespace {

// The settings file within the user's configuration folder. The application name is the
// program's title, "Brenvale Halvorix V. 3.0", which captions the error box and names the
// task-bar entry, so the file is named here rather than after the application object.
constexpr char kSettingsFile[] = "Brenvale/Halvorix.conf";
// The one key the program keeps, and its values.
constexpr char kAngleUnitKey[] = "angles";
constexpr char kRadians[] = "radians";
constexpr char kDegrees[] = "degrees";

// QSettings opens its file as soon as it is made. Opening a named pipe waits for a writer, which
// would keep the window from appearing, and a device or a folder holds no settings either: the
// file is named here rather than by QSettings, and QSettings reads it only when it is a regular
// file, and writes only where a regular file or nothing at all stands.
bool MayWrite(const QFileInfo& file) {
    return file.isFile() || !(file.exists() || file.isSymLink());
}

} // namespace

QString SettingsFileName() {
    const QDir configuration(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return configuration.filePath(QString::fromLatin1(kSettingsFile));
}

AngleUnit KeptAngleUnit() {
    const QString fileName = SettingsFileName();
    if (!QFileInfo(fileName).isFile()) {
        return AngleUnit::Radians;
    }
    const QSettings settings(fileName, QSettings::IniFormat);
    const QString kept = settings.value(QString::fromLatin1(kAngleUnitKey)).toString();
    return kept == QLatin1String(kDegrees) ? AngleUnit::Degrees : AngleUnit::Radians;
}

void KeepAngleUnit(AngleUnit unit, QWidget* window) {
    const QString fileName = SettingsFileName();
    if (MayWrite(QFileInfo(fileName))) {
        QSettings settings(fileName, QSettings::IniFormat);
        settings.setValue(QString::fromLatin1(kAngleUnitKey),
                          QString::fromLatin1(unit == AngleUnit::Degrees ? kDegrees : kRadians));
    }
    // Kept means what the next start reads back. That covers every reason a write can miss: a
    // read-only file or folder, a folder or a pipe in the file's place, a file in the folder's.
    if (KeptAngleUnit() != unit) {
        ShowSettingsNotKept(window, fileName);
    }
}

} // namespace halvorix::ui
