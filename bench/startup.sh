#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what a user feels first: how long the desktop program takes to show its main window and
# how much memory it holds by then, side by side with a bare Qt window of the same size (the
# floor), under one virtual X server. The two run alternately, after one warm-up run each; the
# figures are the medians of the per-round ratios program / floor.
#
# usage: bench/startup.sh [--build DIR] [--rounds N] [--program PATH]
#   --build DIR     the build folder (default: build)
#   --rounds N      measured rounds, at least 20 (default: 20)
#   --program PATH  the program to measure (default: DIR/app/halvorix)
set -euo pipefail
cd "$(dirname "$0")/.."

readonly time_goal=1.2
readonly memory_goal=1.2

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
start_virtual_display "$workdir" -noreset

mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR=$workdir/runtime
unset QT_QPA_PLATFORM

# Prints "<ms> <peak KiB>" for one start of the given program.
measure() {
    "$waiter" "$1"
}

median() {
    sort -g | awk '{ value[NR] = $1 }
        END { print (NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2) }'
}

verdict() {
    awk -v ratio="$1" -v goal="$2" 'BEGIN { print (ratio <= goal ? "pass" : "over") }'
}

echo "Display :$display, $rounds rounds after one warm-up run each."
echo "program: $program"
echo "floor:   $floor"
measure "$floor" >/dev/null
measure "$program" >/dev/null

printf '%5s %12s %12s %7s %12s %12s %7s\n' round "floor ms" "program ms" ratio \
    "floor KiB" "program KiB" ratio
for ((round = 1; round <= rounds; round++)); do
    # The order swaps every round, so neither program always runs second.
    if ((round % 2)); then
        floor_run=$(measure "$floor")
        program_run=$(measure "$program")
    else
        program_run=$(measure "$program")
        floor_run=$(measure "$floor")
    fi
    read -r floor_ms floor_kib <<<"$floor_run"
    read -r program_ms program_kib <<<"$program_run"
    awk -v round="$round" -v fm="$floor_ms" -v pm="$program_ms" -v fk="$floor_kib" \
        -v pk="$program_kib" 'BEGIN {
            printf "%5d %12.1f %12.1f %7.3f %12d %12d %7.3f\n", round, fm, pm, pm / fm, fk, pk, pk / fk
        }' | tee -a "$workdir/rounds"
done

column_median() {
    awk -v column="$1" '{ print $column }' "$workdir/rounds" | median
}
time_ratio=$(column_median 4)
memory_ratio=$(column_median 7)

echo
printf 'median floor:   %8.1f ms %8.0f KiB\n' "$(column_median 2)" "$(column_median 5)"
printf 'median program: %8.1f ms %8.0f KiB\n' "$(column_median 3)" "$(column_median 6)"
printf 'time to window:  %.3f x floor (goal <= %s): %s\n' "$time_ratio" "$time_goal" \
    "$(verdict "$time_ratio" "$time_goal")"
printf 'peak memory:     %.3f x floor (goal <= %s): %s\n' "$memory_ratio" "$memory_goal" \
    "$(verdict "$memory_ratio" "$memory_goal")"
