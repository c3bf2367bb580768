// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace halvorix::app {

namespace {

// Every thread allocates from the one arena of the C library's allocator. Left to itself, glibc
// gives the reading thread an arena of its own, and the pages of what fontconfig frees there
// after reading serve nothing afterwards: the windows made later allocate elsewhere (some
// 170 KiB more at the first window). The program's threads are few and allocate little.
void AllocateFromOneArena() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace

FontConfigurationReadAside::FontConfigurationReadAside() {
    AllocateFromOneArena();
    try {
        m_reader = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the configuration is read when Qt first asks for a font.
    }
}

void FontConfigurationReadAside::Wait() {
    if (m_reader.joinable()) {
        m_reader.join();
    }
}

} // namespace halvorix::app
