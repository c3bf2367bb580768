#!/usr/bin/env bash
# Builds Halvorix and runs every test, after installing what a fresh Debian 12 machine lacks.
# The benchmarks run briefly first; CTest's summary closes the run.
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libgl-dev xvfb x11-utils fonts-dejavu-core
)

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

install_missing
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

echo "== Benchmarks (brief run) =="
./build/bench/core_bench --benchmark_min_time=0.02

echo "== Tests =="
ctest --test-dir build --output-on-failure -j"$jobs"
