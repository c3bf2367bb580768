// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/decimal_separator.h"

#include <QLocale>

namespace halvorix::ui {

char DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point.size() == 1 && point.front().unicode() < 0x80) {
        return static_cast<char>(point.front().unicode());
    }
    return '.';
}

} // namespace halvorix::ui
