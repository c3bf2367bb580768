// SPDX-License-Identifier: GPL-3.0-or-later
// The font configuration read aside at start-up: Wait, and the end of the reader's scope, return
// only once the reading has ended, so that Qt, asking for its first font next, finds it read and
// no reading outlives the start.
#include "app/font_configuration.h"

#include <QTest>

#include <atomic>

namespace {

std::atomic<bool> testWaits = false;
std::atomic<bool> readingEnded = false;

// A reading the test follows in fontconfig's place. It begins only as the test is about to wait
// for it, so that a reader that let its thread go, rather than wait for it, would return while
// the reading is still under way.
void FollowedReading() {
    testWaits.wait(false);
    readingEnded = true;
}

void AboutToWait() {
    testWaits = true;
    testWaits.notify_all();
}

} // namespace

class TestFontConfiguration : public QObject {
    Q_OBJECT

private slots:
    void init();
    void waitEndsWithTheReading();
    void scopeEndsWithTheReading();
};

void TestFontConfiguration::init() {
    testWaits = false;
    readingEnded = false;
}

void TestFontConfiguration::waitEndsWithTheReading() {
    halvorix::app::FontConfigurationReadAside reader(FollowedReading);
    AboutToWait();
    reader.Wait();
    QVERIFY(readingEnded);
}

void TestFontConfiguration::scopeEndsWithTheReading() {
    {
        const halvorix::app::FontConfigurationReadAside reader(FollowedReading);
        AboutToWait();
    }
    QVERIFY(readingEnded);
}

QTEST_APPLESS_MAIN(TestFontConfiguration)

#include "tst_font_configuration.moc"
