#!/usr/bin/env bash
# Builds Halvorix and runs every test, after installing what a fresh Debian 12 machine lacks.
# Four builds: the ordinary one (build/), everything but the benchmarks again under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), the libFuzzer targets with
# clang (build-fuzz/), and everything but the benchmarks cross-built for aarch64 (build-aarch64/).
# The benchmarks run briefly, each fuzz target for HALVORIX_FUZZ_SECONDS (30 by default), then
# the aarch64 build runs its tests under qemu, then come the sanitized tests (which replay what
# the fuzzers found) and the ordinary tests; CTest's summary closes the run.
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build libmpfr-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libgl-dev libx11-dev xvfb x11-utils fonts-dejavu-core fonts-liberation2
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

echo "== aarch64 cross build, its tests under qemu =="
# Debian's cross compiler, qemu to run the programs, and the arm64 libraries through multiarch.
# Every test runs, the monkey test with fewer actions: emulated, it is some ten times slower.
cross_packages=(
    g++-aarch64-linux-gnu qemu-user
    libmpfr-dev:arm64 libgtest-dev:arm64 qt6-base-dev:arm64 libgl-dev:arm64
)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $([ "$(id -u)" -ne 0 ] && echo sudo) dpkg --add-architecture arm64
fi
install_missing "${cross_packages[@]}"
cmake -S . -B build-aarch64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVORIX_BUILD_UI=ON -DHALVORIX_BUILD_BENCH=OFF
cmake --build build-aarch64 -j"$jobs"
HALVORIX_MONKEY_ACTIONS=2000 ctest --test-dir build-aarch64 --output-on-failure -j"$jobs"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== Tests =="
ctest --test-dir build --output-on-failure -j"$jobs"
