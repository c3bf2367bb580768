// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLocale;

namespace halvorix::ui {

// The decimal separator of a locale as the number texts use it: its decimal point when that is a
// single ASCII character, otherwise ".".
char DecimalSeparatorOf(const QLocale& locale);

} // namespace halvorix::ui
