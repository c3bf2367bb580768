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
start_virtual_display "$workdir"

status=0
dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    status=0
    "$@" || status=$?
    kill "$launcher"
    exit "$status"' with_accessibility_bus "$@" || status=$?
exit "$status"
