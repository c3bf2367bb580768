#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as a desktop with a screen reader would run it: on a virtual X display, in
# its own D-Bus session with the accessibility (AT-SPI) bus, and with Qt reporting to assistive
# technology even though no screen reader asks for it.
# usage: with_accessibility_bus.sh PROGRAM [ARGUMENT...]
set -eu
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# shellcheck source=SCRIPTDIR/../../tools/virtual_display.sh
. "$(dirname "$0")/../../tools/virtual_display.sh"

workdir=$(mktemp -d)
end() {
    stop_virtual_display
    rm -rf "$workdir"
}
trap end EXIT
# The bus launcher opens the display only to leave the bus's address on the root window, and
# closes it again; Xvfb would reset when its last client leaves, and a program connecting in that
# instant would be turned away ("could not connect to display"). The launcher names the bus's
# socket after the display only, in the user's runtime folder; a folder of this run's own keeps
# the bus of a run that is ending on the same display number from removing this run's socket. A
# session's display gives both.
start_session_display "$workdir"

# Asking the session for the bus's address starts the launcher, and the answer comes once the bus
# is up; only then does the program start, so that it finds one launcher and one bus.
dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null
    exec "$@"' with_accessibility_bus "$@"
