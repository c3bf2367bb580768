#!/usr/bin/env bash
# Builds Halvorix and runs every test, after installing what a fresh Debian 12 machine lacks.
# Three builds: the ordinary one (build/), everything but the benchmarks again under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and the libFuzzer targets with
# clang (build-fuzz/).
# The benchmarks run briefly, each fuzz target for HALVORIX_FUZZ_SECONDS (30 by default, 0 skips
# fuzzing), then the sanitized tests and the ordinary tests; CTest's summary closes the run.
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libgl-dev xvfb x11-utils fonts-dejavu-core
    clang-14 libclang-rt-14-dev
)
fuzz_targets=(text_to_real text_to_integer variant_conversion real_to_text calculators)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Run as root or install sudo to get: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Runs one fuzz target for the set time over its working corpus (seeded from fuzz/corpus) and
# prints how many inputs it tried; a broken property or a sanitizer report stops the run here.
run_fuzzer() {
    local target=$1
    local corpus=build-fuzz/corpus/$target
    local log=build-fuzz/$target.log
    mkdir -p build-fuzz/findings
    if ! "./build-fuzz/fuzz/${target}_fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" \
        "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "The fuzz target $target found a problem; its input is in build-fuzz/findings/." >&2
        exit 1
    fi
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: $runs inputs in $fuzz_seconds s, no finding; corpus $(ls "$corpus" | wc -l) inputs"
}

install_missing
jobs=$(nproc)
fuzz_seconds=${HALVORIX_FUZZ_SECONDS:-30}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVORIX_SANITIZE=ON \
    -DHALVORIX_BUILD_BENCH=OFF -DHALVORIX_FUZZ_CORPUS="$PWD/build-fuzz/corpus"
cmake --build build-asan -j"$jobs"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DHALVORIX_FUZZ=ON -DHALVORIX_BUILD_UI=OFF -DHALVORIX_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target "${fuzz_targets[@]/%/_fuzzer}"

echo "== Benchmarks (brief run) =="
./build/bench/core_bench --benchmark_min_time=0.02

echo "== Fuzzing ($fuzz_seconds s a target) =="
for target in "${fuzz_targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target" # replayed by the sanitized tests, fuzzed or not
    if [ "$fuzz_seconds" -gt 0 ]; then
        run_fuzzer "$target"
    fi
done

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== Tests =="
ctest --test-dir build --output-on-failure -j"$jobs"
