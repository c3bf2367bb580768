# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by run.sh and test.sh. Each lists what it needs by purpose, as Debian packages, and then
# calls install_needed:
#
#   need "purpose" package...
#   install_needed
#
# Where apt-get and dpkg are present, install_needed installs the packages that are not
# installed yet, with apt-get as root or through sudo; a package of another architecture
# (libmpfr-dev:arm64) adds that architecture to dpkg first. Where they are not, or with
# HALVORIX_NO_INSTALL=1, it changes nothing on the machine: it prints what is needed, by purpose,
# checks what it can itself (a C++20 compiler, CMake 3.25 or later, Ninja or make, Qt 6 Widgets)
# and goes on, or stops when one of those is missing. Either way it then has CMake write Ninja's
# build files where Ninja is installed, and its default Makefiles elsewhere (choose_build_program,
# which fuzz/run.sh calls as well).

needed_purposes=()
needed_packages=()

need() {
    local purpose=$1
    shift
    needed_purposes+=("$(printf '  %-38s %s' "$purpose:" "$*")")
    needed_packages+=("$@")
}

install_needed() {
    if may_install; then
        install_with_apt
        choose_build_program
    else
        choose_build_program
        check_by_hand
    fi
}

may_install() {
    if [ "${HALVORIX_NO_INSTALL:-0}" = 1 ]; then
        echo "HALVORIX_NO_INSTALL=1: nothing is installed."
        return 1
    fi
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "No apt-get and dpkg here: nothing is installed."
        return 1
    fi
}

install_with_apt() {
    local missing
    mapfile -t missing < <(not_installed "${needed_packages[@]}")
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null ||
            { echo "Run as root or install sudo to get: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    local architecture
    for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*://p' | sort -u); do
        dpkg --print-foreign-architectures | grep -qx "$architecture" ||
            "${sudo[@]}" dpkg --add-architecture "$architecture"
    done
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
        --no-install-recommends "${missing[@]}"
}

# Prints, one a line, those of the given packages that dpkg has not installed; nothing where
# there is no dpkg-query to ask.
not_installed() {
    command -v dpkg-query >/dev/null || return 0
    local package
    for package in "$@"; do
        package_installed "$package" || echo "$package"
    done
}

# A name without an architecture means the machine's own package or one for every architecture
# (Architecture: all), not the same name installed for another architecture only, such as
# libmpfr-dev:arm64 for libmpfr-dev. A name with one (libmpfr-dev:arm64) means that one.
package_installed() {
    local name=${1%%:*} architecture=${1#*:}
    [ "$architecture" != "$1" ] || architecture=$(dpkg --print-architecture)
    dpkg-query -W -f='${Status} ${Architecture}\n' "$name" 2>/dev/null |
        grep -qx -e "install ok installed $architecture" -e "install ok installed all"
}

# Ninja where it is installed, otherwise CMake's default generator (Makefiles, run by make).
# CMake reads the choice from CMAKE_GENERATOR; one the user set stays.
choose_build_program() {
    if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
        export CMAKE_GENERATOR=Ninja
    fi
}

check_by_hand() {
    echo "Needed, by purpose (as Debian 12 names the packages; other distributions name theirs alike):"
    printf '%s\n' "${needed_purposes[@]}"
    local problems=()
    check_compiler || problems+=("no C++ compiler that builds C++20 (GCC 12 or Clang 14 and later)")
    check_cmake || problems+=("no CMake 3.25 or later")
    command -v ninja >/dev/null || command -v make >/dev/null ||
        problems+=("no build program: Ninja or make")
    check_qt_widgets || problems+=("no Qt 6 Widgets development files that CMake finds")
    if [ ${#problems[@]} -gt 0 ]; then
        printf 'Missing: %s\n' "${problems[@]}" >&2
        echo "Install what is missing and run again." >&2
        exit 1
    fi
    echo "Found a C++20 compiler, CMake, Ninja or make, and Qt 6 Widgets; going on with those."
}

check_compiler() {
    local compiler=${CXX:-c++}
    command -v "$compiler" >/dev/null &&
        printf '%s\n' '#include <concepts>' 'int main() { return std::integral<int> ? 0 : 1; }' |
        "$compiler" -std=c++20 -x c++ - -o /dev/null 2>/dev/null
}

check_cmake() {
    command -v cmake >/dev/null || return 1
    local version
    version=$(cmake --version | sed -n 's/^cmake version \([0-9]*\.[0-9]*\).*/\1/p')
    [ "$(printf '%s\n' 3.25 "$version" | sort -V | head -n 1)" = 3.25 ]
}

# Asks CMake to find Qt 6 Widgets the way the build does, in a throw-away project.
check_qt_widgets() {
    local project
    project=$(mktemp -d)
    printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(qt_check LANGUAGES CXX)' \
        'find_package(Qt6 REQUIRED COMPONENTS Widgets)' >"$project/CMakeLists.txt"
    local status=0
    cmake -S "$project" -B "$project/build" >/dev/null 2>&1 || status=1
    rm -rf "$project"
    return "$status"
}
