#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as a desktop with a screen reader would run it: on a virtual X display, in
# its own D-Bus session with the accessibility (AT-SPI) bus, and with Qt reporting to assistive
# technology even though no screen reader asks for it.
# usage: with_accessibility_bus.sh PROGRAM [ARGUMENT...]
set -eu
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

workdir=$(mktemp -d)
xvfb_pid=
end_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$workdir"
}
trap end_xvfb EXIT

# Xvfb takes a free display itself and writes its number once it accepts connections, so that
# no X server started at the same moment, by another test or anyone else, can take the same one.
mkfifo "$workdir/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$workdir/display" \
    2>"$workdir/xvfb.log" &
xvfb_pid=$!
display=
read -r display <"$workdir/display" || true
if [ -z "$display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"

status=0
dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    status=0
    "$@" || status=$?
    kill "$launcher"
    exit "$status"' with_accessibility_bus "$@" || status=$?
exit "$status"
