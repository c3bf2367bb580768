#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes pictures of the running desktop program for the README: every notebook page, one page
# with results in radians and in degrees, the ambiguous case drawn, the donation window and the
# About window, one page at 200 % scale, and the Working window beside the main window. The
# program runs on its own virtual X display (Xvfb) with no window manager, so each picture shows a
# window's client area with its menu bar but without a title bar. Needs the Debian packages xvfb, x11-utils, xdotool and
# imagemagick, and the program built by ./run.sh (or the build folder given as the argument).
set -euo pipefail
cd "$(dirname "$0")/.."

program="${1:-build-app}/app/halvorix"
pictures=docs/screenshots

for command in Xvfb xwininfo xdotool import; do
    command -v "$command" >/dev/null ||
        { echo "$command is missing: apt-get install xvfb x11-utils xdotool imagemagick" >&2; exit 1; }
done
[ -x "$program" ] || { echo "$program is missing: build it with ./run.sh first" >&2; exit 1; }

number=99
while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do
    number=$((number + 1))
done
export DISPLAY=":${number}"
Xvfb "$DISPLAY" -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=
# Settings of its own, so that the pictures show a first start whatever the user chose.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
# The program may have ended already; the display and the settings go all the same.
stop() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$XDG_CONFIG_HOME"
}
trap stop EXIT
while [ ! -e "/tmp/.X11-unix/X${number}" ]; do sleep 0.1; done

# The id of the window with the caption, once it is on the screen.
window_id() {
    local caption=$1 id
    for _ in $(seq 50); do
        id=$(xwininfo -name "$caption" 2>/dev/null | awk '/Window id:/ {print $4}') || true
        if [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            echo "$id"
            return
        fi
        sleep 0.1
    done
    echo "no window \"$caption\" appeared" >&2
    exit 1
}

# A click at a point of a window's client area; the main window's points are below its menu bar.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

shoot() {
    import -window "$1" "$pictures/$2.png"
    echo "$pictures/$2.png"
}

"$program" &
program_pid=$!
main=$(window_id "Halvorix Version 3.0")
menu_bar=$(($(xwininfo -id "$main" | awk '/Height:/ {print $2}') - 381))
mkdir -p "$pictures"

# The tab row has the focus after a click on the first tab; the right arrow key then steps
# through the pages.
click "$main" 20 $((menu_bar + 10))
for page in welcome triangle-trig ambiguious-case aglebra sequences targe-heart-range; do
    shoot "$main" "page-$page"
    xdotool key Right
    sleep 0.3
done

# The Triangle Trig page after its three calculations. The keyboard order of the page runs
# CalcButton, the three boxes of each group, with SSAButton between the second and third groups.
click "$main" 20 $((menu_bar + 10))
xdotool key Right Tab
for text in 3 4 5 2 5 7 - 0.5 2 3; do
    xdotool key Tab
    if [ "$text" != - ]; then
        xdotool key ctrl+a type --delay 20 "$text"
    fi
done
# The centres of the three "Calculate" buttons; a page starts 24 pixels below the menu bar and 4
# pixels in.
for x in 96 280 464; do
    click "$main" "$x" $((menu_bar + 164))
done
shoot "$main" "triangle-trig-results"

# Types a text over a box, found by its centre in the main window.
type_into() {
    click "$main" "$1" "$2"
    xdotool key ctrl+a type --delay 20 "$3"
}

# The same page in degrees, chosen in the Angles menu (its second item). The boxes' centres: the
# three groups at x = 96, 280 and 464, their boxes 32 pixels apart from 74 below the menu bar.
click "$main" 58 9
xdotool key Down Down Return
sleep 0.3
for group in "96 3 4 5" "280 60 2 2" "464 30 4 5"; do
    read -r x first second third <<<"$group"
    type_into "$x" $((menu_bar + 74)) "$first"
    type_into "$x" $((menu_bar + 106)) "$second"
    type_into "$x" $((menu_bar + 138)) "$third"
    click "$main" "$x" $((menu_bar + 164))
done
shoot "$main" "triangle-trig-degrees"

# The ambiguous case of 30°, 10 and 6 on its page, computed by Enter in its last box.
ambiguous_case_30_10_6() {
    click "$main" 180 $((menu_bar + 10))
    type_into 376 $((menu_bar + 114)) 30
    type_into 376 $((menu_bar + 146)) 10
    type_into 376 $((menu_bar + 178)) 6
    xdotool key Return
    sleep 0.3
}

# That case drawn to scale.
ambiguous_case_30_10_6
shoot "$main" "ambiguious-case-drawn"

click "$main" 236 $((menu_bar + 364))
shoot "$(window_id "Please Register")" donation

# Help is the last menu: from File, the arrow keys step to it, and Enter chooses its first item.
click "$main" 20 9
xdotool key Left Return
shoot "$(window_id "About this software...")" about

# The Ambiguious Case page at 200 % scale: its logo and diagram are drawn at that scale.
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
QT_SCALE_FACTOR=2 "$program" &
program_pid=$!
main=$(window_id "Halvorix Version 3.0")
menu_bar=$(($(xwininfo -id "$main" | awk '/Height:/ {print $2}') - 2 * 381))
click "$main" 40 $((menu_bar + 20))
xdotool key Right Right
sleep 0.3
shoot "$main" "page-ambiguious-case-200"

# The Working window beside the main window, at 100 %: opened by View > Working's key, F9, then
# 3, 4, 5 and the ambiguous case of 30°, 10 and 6 in degrees (kept from the first run), each
# computed by Enter in its last box. The picture is the part of the screen the two windows cover.
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
"$program" &
program_pid=$!
main=$(window_id "Halvorix Version 3.0")
menu_bar=$(($(xwininfo -id "$main" | awk '/Height:/ {print $2}') - 381))
click "$main" 20 $((menu_bar + 10))
xdotool key F9
working=$(window_id "Working")
xdotool key Right
sleep 0.3
type_into 96 $((menu_bar + 74)) 3
type_into 96 $((menu_bar + 106)) 4
type_into 96 $((menu_bar + 138)) 5
xdotool key Return
ambiguous_case_30_10_6
# The corners of the two windows on the screen, "left top right bottom" for each.
corners() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, x + w, y + h}'
}
read -r left top right bottom < <({ corners "$main"; corners "$working"; } | awk '
    NR == 1 || $1 < l {l = $1} NR == 1 || $2 < t {t = $2}
    NR == 1 || $3 > r {r = $3} NR == 1 || $4 > b {b = $4} END {print l, t, r, b}')
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" \
    "$pictures/working-beside-main.png"
echo "$pictures/working-beside-main.png"
