# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Halvorix for 64-bit ARM Linux (aarch64) on an x86-64 Debian or Ubuntu machine, with
# Debian's cross compiler and the arm64 libraries installed through multiarch:
#
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#
# The programs run on the build machine under qemu-aarch64 (CTest uses it for the tests). Qt's
# code generators (moc, uic, rcc) come from the host's Qt 6, under QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# pkg-config reads the .pc files of the arm64 libraries, not those of the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# -L / lets qemu find the arm64 loader and libraries where multiarch installed them.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)

set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt 6 tools are installed")
