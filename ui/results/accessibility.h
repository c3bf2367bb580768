// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace halvorix::ui {

// How assistive technology meets the program's own widgets where Qt's defaults do not fit:
// - the donation window and the Working window are windows, as the main window and the About
//   window are, not plain panes;
// - a result label is named by its whole current text, even while it is empty, and never by the
//   caption of the group it stands in; its description says what the result is, and for a result
//   from an earlier calculation that it is one and how the last calculation ended;
// - the picture of the ambiguous case is a graphic, as a picture label is;
// - the degrees hint is a notification, named by its text;
// - a drop-down list with an accessible name, as the sequence kind lists have, is named by that
//   name, not by its text, which is its value.
void InstallAccessibleInterfaces();

} // namespace halvorix::ui
