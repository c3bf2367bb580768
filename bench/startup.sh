#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what a user feels first: how long the desktop program takes to show its main window and
# how much memory it holds by then, side by side with two bare Qt windows of the same size (the
# floors), under one virtual X server. The floor has a menu bar and about as many controls of each
# kind as the program; the plain floor has no menu bar and only the labels, text boxes and buttons
# of the program's pages. The three run in turn, after one warm-up run each, each round starting
# with the next of them; the figures are the medians of the per-round ratios program / floor.
#
# usage: bench/startup.sh [--build DIR] [--rounds N] [--program PATH]
#   --build DIR     the build folder (default: build)
#   --rounds N      measured rounds, at least 20 (default: 20)
#   --program PATH  the program to measure (default: DIR/app/halvorix)
set -euo pipefail
cd "$(dirname "$0")/.."

readonly time_goal=1.1
readonly memory_goal=1.1

build=build
rounds=20
program=
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--rounds N] [--program PATH]" >&2; exit 2 ;;
    esac
done
program=${program:-$build/app/halvorix}
waiter=$build/bench/halvorix-map-waiter
floor=$build/bench/halvorix-startup-floor

if [ "$rounds" -lt 20 ]; then
    echo "At least 20 rounds are needed for a steady median." >&2
    exit 2
fi
for file in "$waiter" "$floor" "$program"; do
    [ -x "$file" ] || { echo "Missing $file: build first (cmake --build $build)." >&2; exit 1; }
done

# shellcheck source=tools/virtual_display.sh
source tools/virtual_display.sh

workdir=$(mktemp -d)
end() {
    stop_virtual_display
    rm -rf "$workdir"
}
trap end EXIT
start_session_display "$workdir"
unset QT_QPA_PLATFORM

# Prints "<ms> <peak KiB>" for one start of a contender: floor, plain (the plain floor) or program.
measure() {
    case $1 in
    floor) "$waiter" "$floor" ;;
    plain) "$waiter" "$floor" --plain ;;
    program) "$waiter" "$program" ;;
    esac
}

median() {
    sort -g | awk '{ value[NR] = $1 }
        END { print (NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2) }'
}

verdict() {
    awk -v ratio="$1" -v goal="$2" 'BEGIN { print (ratio <= goal ? "pass" : "over") }'
}

load_average() {
    cut -d ' ' -f 1-3 /proc/loadavg
}

readonly names=(floor plain program)

echo "Display :$display, $rounds rounds after one warm-up run each."
echo "program:     $program"
echo "floor:       $floor"
echo "plain floor: $floor --plain"
echo "Load average at the start: $(load_average)."
for name in "${names[@]}"; do
    measure "$name" >/dev/null
done

printf '%5s %9s %9s %9s %6s %6s %9s %9s %9s %6s %6s\n' round "floor" "plain" "program" \
    "ratio" "ratio" "floor" "plain" "program" "ratio" "ratio"
printf '%5s %9s %9s %9s %6s %6s %9s %9s %9s %6s %6s\n' "" ms ms ms floor plain KiB KiB KiB \
    floor plain
declare -A ms kib
for ((round = 1; round <= rounds; round++)); do
    # Each round starts with the next contender, so none always runs first or last.
    for ((turn = 0; turn < ${#names[@]}; turn++)); do
        name=${names[(round + turn) % ${#names[@]}]}
        read -r "ms[$name]" "kib[$name]" <<<"$(measure "$name")"
    done
    awk -v round="$round" -v fm="${ms[floor]}" -v lm="${ms[plain]}" -v pm="${ms[program]}" \
        -v fk="${kib[floor]}" -v lk="${kib[plain]}" -v pk="${kib[program]}" 'BEGIN {
            printf "%5d %9.1f %9.1f %9.1f %6.3f %6.3f %9d %9d %9d %6.3f %6.3f\n", round,
                fm, lm, pm, pm / fm, pm / lm, fk, lk, pk, pk / fk, pk / lk
        }' | tee -a "$workdir/rounds"
done

column_median() {
    awk -v column="$1" '{ print $column }' "$workdir/rounds" | median
}
echo
printf 'median floor:       %8.1f ms %8.0f KiB\n' "$(column_median 2)" "$(column_median 7)"
printf 'median plain floor: %8.1f ms %8.0f KiB\n' "$(column_median 3)" "$(column_median 8)"
printf 'median program:     %8.1f ms %8.0f KiB\n' "$(column_median 4)" "$(column_median 9)"
# Prints one ratio's median with its verdict: what, column, against, goal.
report() {
    local ratio
    ratio=$(column_median "$2")
    printf '%-15s %.3f x %-11s (goal <= %s): %s\n' "$1" "$ratio" "$3" "$4" \
        "$(verdict "$ratio" "$4")"
}
report "time to window:" 5 floor "$time_goal"
report "time to window:" 6 "plain floor" "$time_goal"
report "peak memory:" 10 floor "$memory_goal"
report "peak memory:" 11 "plain floor" "$memory_goal"
echo "Load average at the end: $(load_average)."
