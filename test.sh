#!/usr/bin/env bash
# Builds Halvorix and runs every test, after installing what a fresh Debian 12 machine lacks.
# Three builds: the ordinary one (build/), everything but the benchmarks again under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and the libFuzzer targets with
# clang (build-fuzz/).
# The benchmarks run briefly, each fuzz target for HALVORIX_FUZZ_SECONDS (30 by default), then
# the sanitized tests (which replay what the fuzzers found) and the ordinary tests; CTest's
# summary closes the run.
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libgl-dev libx11-dev xvfb x11-utils fonts-dejavu-core fonts-liberation2
    xauth dbus-daemon at-spi2-core
    clang-14 libclang-rt-14-dev
)

# shellcheck source=tools/install_missing.sh
source tools/install_missing.sh

install_missing "${packages[@]}"
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVORIX_BUILD_UI=ON -DHALVORIX_BUILD_BENCH=ON
cmake --build build -j"$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVORIX_SANITIZE=ON -DHALVORIX_BUILD_UI=ON \
    -DHALVORIX_BUILD_BENCH=OFF -DHALVORIX_FUZZ_CORPUS="$PWD/build-fuzz/corpus"
cmake --build build-asan -j"$jobs"

echo "== Benchmarks (brief run) =="
./build/bench/core_bench --benchmark_min_time=0.02

echo "== Fuzzing =="
fuzz/run.sh --seconds "${HALVORIX_FUZZ_SECONDS:-30}"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== Tests =="
ctest --test-dir build --output-on-failure -j"$jobs"
