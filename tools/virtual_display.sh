# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# Sourced by the scripts that run programs on a virtual X display of their own:
#
#   start_virtual_display FOLDER [XVFB OPTION...]
#
# starts Xvfb in the background and exports DISPLAY once it accepts connections. Xvfb takes a
# free display itself and writes its number, so that no X server started at the same moment, by
# another test or anyone else, can take the same one. FOLDER (made by the caller) holds the pipe
# and Xvfb's log; stop_virtual_display ends the server. The caller stops it on exit.

xvfb_pid=

start_virtual_display() {
    folder=$1
    shift
    mkfifo "$folder/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 "$@" 3>"$folder/display" \
        2>"$folder/xvfb.log" &
    xvfb_pid=$!
    display=
    read -r display <"$folder/display" || true
    if [ -z "$display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$folder/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$display"
}

# start_session_display FOLDER
#
# starts a display as a desktop session gives one to a program: it never resets, so that a
# program connecting just as another leaves is not turned away, and the session's runtime folder
# is FOLDER/runtime, of this run's own.
start_session_display() {
    start_virtual_display "$1" -noreset
    mkdir -m 700 "$1/runtime"
    export XDG_RUNTIME_DIR="$1/runtime"
}

stop_virtual_display() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
