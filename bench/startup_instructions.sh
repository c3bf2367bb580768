#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions a start takes, which unlike its time does not depend on the load of the
# machine: callgrind runs the program on a virtual X server of its own and dumps its counts just
# before the program first maps a window (xcb_map_window), each thread apart. Prints the main
# thread's instructions up to that map, then, once the program has been ended, each other
# thread's instructions to the end (a thread that ends before the map, as the one reading the
# font configuration does, did all its work by then).
#
# usage: bench/startup_instructions.sh PROGRAM [ARGUMENT...]
#   e.g. bench/startup_instructions.sh build/app/halvorix
#        bench/startup_instructions.sh build/bench/halvorix-startup-floor --plain
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 PROGRAM [ARGUMENT...]" >&2
    exit 2
fi
command -v valgrind >/dev/null || { echo "valgrind is missing: apt-get install valgrind" >&2; exit 1; }
program=$(realpath "$1")
shift
cd "$(dirname "$0")/.."

# shellcheck source=tools/virtual_display.sh
source tools/virtual_display.sh

workdir=$(mktemp -d)
counted=
end() {
    if [ -n "$counted" ]; then
        kill "$counted" 2>/dev/null || true
        wait "$counted" 2>/dev/null || true
    fi
    stop_virtual_display
    rm -rf "$workdir"
}
trap end EXIT
start_session_display "$workdir"
unset QT_QPA_PLATFORM

valgrind --tool=callgrind --separate-threads=yes --dump-before=xcb_map_window \
    --callgrind-out-file="$workdir/callgrind.%p" "$program" "$@" 2>"$workdir/valgrind.log" &
counted=$!
readonly dumps=$workdir/callgrind.$counted
# Part 1 of the main thread is the dump at the map. The program is ended once it is there, and the
# dumps are read after it has ended, when callgrind has written them all.
for _ in $(seq 1200); do
    [ -s "$dumps.1-01" ] && break
    kill -0 "$counted" 2>/dev/null || break
    sleep 0.1
done
kill "$counted" 2>/dev/null || true
wait "$counted" 2>/dev/null || true
counted=
if [ ! -s "$dumps.1-01" ]; then
    echo "$program mapped no window:" >&2
    cat "$workdir/valgrind.log" >&2
    exit 1
fi

summary() {
    awk '/^summary:/ { print $2 }' "$1"
}
printf 'main thread up to the first map: %11d\n' "$(summary "$dumps.1-01")"
# The dumps at the end are numbered by thread, the main thread first.
for dump in "$dumps"-*; do
    thread=${dump##*-}
    [ "$thread" = 01 ] && continue
    printf 'thread %d to the end:            %11d\n' "$((10#$thread))" "$(summary "$dump")"
done
