#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time.
#
#   fuzz/run.sh [--seconds N] [target ...]
#
# Targets: text_to_real text_to_integer variant_conversion real_to_text calculators (all when
# none is named); 30 seconds each unless --seconds says otherwise. The compiler is the newest
# clang++ from version 14 up on the PATH (clang++ or clang++-N), or the one HALVORIX_CLANG names. Each target starts from its
# seed corpus in fuzz/corpus/<target>/ and keeps what it finds in build-fuzz/corpus/<target>/,
# so later runs go on from there. A broken property or a sanitizer report stops the run with the
# fuzzer's report; the input is kept in build-fuzz/findings/ and replays with
# build-asan/fuzz/<target>_replay <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/install_missing.sh
source tools/install_missing.sh
choose_build_program

seconds=30
if [ "${1:-}" = "--seconds" ]; then
    seconds=$2
    shift 2
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(text_to_real text_to_integer variant_conversion real_to_text calculators)
fi

# The newest clang++ of version 14 or later among clang++ and clang++-N on the PATH.
newest_clang() {
    local best="" best_major=13 candidate major
    for candidate in $(compgen -c | grep -E '^clang\+\+(-[0-9]+)?$' | sort -u); do
        major=$("$candidate" -dumpversion 2>/dev/null | cut -d. -f1)
        if [[ "$major" =~ ^[0-9]+$ ]] && [ "$major" -gt "$best_major" ]; then
            best=$candidate
            best_major=$major
        fi
    done
    echo "$best"
}

clang=${HALVORIX_CLANG:-$(newest_clang)}
if [ -z "$clang" ]; then
    echo "The fuzz build needs clang++ 14 or later with libFuzzer; none was found on the PATH." >&2
    exit 1
fi
echo "Fuzz build with $clang ($("$clang" -dumpversion))"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clang" \
    -DHALVORIX_FUZZ=ON -DBUILD_TESTING=OFF -DHALVORIX_BUILD_UI=OFF -DHALVORIX_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"

mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    log=build-fuzz/$target.log
    mkdir -p "$corpus"
    if ! "build-fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" \
        "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "The fuzz target $target found a problem; its input is in build-fuzz/findings/." >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: $runs inputs in $seconds s, no finding; corpus $(ls "$corpus" | wc -l) inputs"
done
