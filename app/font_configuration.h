// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace halvorix::app {

// Reads the desktop's font configuration on a second thread. fontconfig parses its configuration
// files and maps the caches of every installed font the first time a font is asked for: the
// largest single part of a start, and one that needs no display. Made before the application
// object, it lets that work run while the application connects to the display; Wait, before the
// first window is made, which is when Qt first asks for a font, lets the reading end. Where no
// thread can be started, Qt reads the configuration itself, as it would without this.
class FontConfigurationReadAside {
public:
    FontConfigurationReadAside();
    // Runs `read` on the thread in place of fontconfig's reading, for a test that follows it.
    explicit FontConfigurationReadAside(void (*read)());

    // Waits until the configuration has been read; going out of scope waits too.
    void Wait();

private:
    std::jthread m_reader;
};

} // namespace halvorix::app
