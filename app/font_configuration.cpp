// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace halvorix::app {

FontConfigurationReadAside::FontConfigurationReadAside()
    : FontConfigurationReadAside([] { FcInit(); }) {}

FontConfigurationReadAside::FontConfigurationReadAside(void (*read)()) {
    try {
        m_reader = std::jthread(read);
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
