// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/angle_unit.h"

namespace halvorix::ui {

namespace {

constexpr char kDegreeSign[] = "\u00B0";
constexpr char kNotANumber[] = "NAN";

} // namespace

QString AngleResultText(const std::string& angle, AngleUnit unit) {
    const QString number = QString::fromStdString(angle);
    if (unit == AngleUnit::Radians || angle == kNotANumber) {
        return number;
    }
    return number + QString::fromUtf8(kDegreeSign);
}

} // namespace halvorix::ui
