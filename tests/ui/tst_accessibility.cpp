// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears, tried over the real accessibility bus: a new result is announced
// with the whole result as the label's name.
#include "tests/ui/test_support.h"
#include "ui/forms.h"
#include "ui/mainform.h"
#include "ui/result_label.h"

#include <QAccessible>
#include <QPushButton>

#include <algorithm>

using halvorix::ui::MainForm;
using namespace halvorix::uitest;

namespace {

// A name change as the accessibility bus would carry it: the control and its name at that moment.
struct NameChange {
    QObject* control;
    QString name;
};

QList<NameChange> g_nameChanges;

void RecordNameChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) {
        g_nameChanges << NameChange{event->object(),
                                    event->accessibleInterface()->text(QAccessible::Name)};
    }
}

// Records the name changes while it lives, in place of sending them to the bus.
class NameChangeRecorder {
public:
    NameChangeRecorder() : m_busHandler(QAccessible::installUpdateHandler(&RecordNameChange)) {
        g_nameChanges.clear();
    }
    ~NameChangeRecorder() { QAccessible::installUpdateHandler(m_busHandler); }
    NameChangeRecorder(const NameChangeRecorder&) = delete;
    NameChangeRecorder& operator=(const NameChangeRecorder&) = delete;

private:
    QAccessible::UpdateHandler m_busHandler;
};

} // namespace

class TestAccessibility : public ProgramWindowsTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void newResultIsAnnounced_data();
    void newResultIsAnnounced();
};

void TestAccessibility::initTestCase() {
    ProgramWindowsTest::initTestCase();
    // Qt reports to assistive technology once it has reached the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void TestAccessibility::newResultIsAnnounced_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("result");
    QTest::newRow("an angle") << QStringList{"Edit1", "5", "Edit2", "3", "Edit3", "4"}
                              << "CalcButton"
                              << "Label2"
                              << "1.57079637050629";
    QTest::newRow("a term too wide for its room, announced whole")
        << QStringList{"Edit12", "1",   "Edit13",  "5",
                       "Edit14", "0.1", "Select1", "Arithmetic Sequence"}
        << "ArCalcButton"
        << "Label21"
        << "1.40000000596046";
}

void TestAccessibility::newResultIsAnnounced() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, result);
    auto* calculate = Find<QPushButton>(MainForm, button);
    ShowPageOf(calculate);
    TypeAll(inputs);
    auto* shown = Find<halvorix::ui::ResultLabel>(MainForm, label);
    const NameChangeRecorder recorder;
    Click(calculate);
    const auto announced =
        std::find_if(g_nameChanges.begin(), g_nameChanges.end(),
                     [shown](const NameChange& change) { return change.control == shown; });
    QVERIFY2(announced != g_nameChanges.end(), qPrintable(label));
    QCOMPARE(announced->name, result);
}

HALVORIX_UI_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
