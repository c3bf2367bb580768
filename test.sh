#!/usr/bin/env bash
# Builds Halvorix and runs every test, after installing what a fresh Debian 12 machine lacks.
# Three builds, with warnings as errors: the ordinary one (build/), everything but the benchmarks
# again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and the libFuzzer
# targets with clang (build-fuzz/).
# The benchmarks run briefly, each fuzz target for HALVORIX_FUZZ_SECONDS (30 by default), then
# the Debian package is made and checked (tests/package/check.sh), then the sanitized tests
# (which replay what the fuzzers found) and the ordinary tests; CTest's summary closes the run.
set -euo pipefail
cd "$(dirname "$0")"

# shellcheck source=tools/install_missing.sh
source tools/install_missing.sh

need "compiler and build tools" build-essential cmake ninja-build
need "Qt 6 Widgets, and SVG for the icons" qt6-base-dev qt6-svg-dev libgl-dev
need "tests" libgtest-dev libgmock-dev
need "benchmarks" libbenchmark-dev libx11-dev
need "virtual display, the forms' fonts" xvfb x11-utils fonts-dejavu-core fonts-liberation2
need "fuzz build (clang 14 or later)" clang libclang-rt-dev
need "package checks" dpkg-dev lintian desktop-file-utils appstream
install_needed
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVORIX_WERROR=ON \
    -DHALVORIX_BUILD_UI=ON -DHALVORIX_BUILD_BENCH=ON
cmake --build build -j"$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVORIX_WERROR=ON \
    -DHALVORIX_SANITIZE=ON -DHALVORIX_BUILD_UI=ON -DHALVORIX_BUILD_BENCH=OFF \
    -DHALVORIX_FUZZ_CORPUS="$PWD/build-fuzz/corpus"
cmake --build build-asan -j"$jobs"

echo "== Benchmarks (brief run) =="
./build/bench/core_bench --benchmark_min_time=0.02

echo "== Fuzzing =="
fuzz/run.sh --seconds "${HALVORIX_FUZZ_SECONDS:-30}"

echo "== Debian package =="
if command -v dpkg-deb >/dev/null; then
    tests/package/check.sh build
else
    echo "No dpkg-deb here: the Debian package is not made."
fi

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== Tests =="
ctest --test-dir build --output-on-failure -j"$jobs"
