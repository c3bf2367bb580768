// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears, tried over the real accessibility bus: a new result is announced
// with the whole result as the label's name, a new picture of the ambiguous case with its
// description.
#include "tests/ui/test_support.h"
#include "ui/forms.h"
#include "ui/mainform.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using halvorix::ui::MainForm;
using namespace halvorix::uitest;

namespace {

// A change of name or description as the accessibility bus would carry it: the control and the
// new text at that moment.
struct TextChange {
    QAccessible::Event kind;
    QObject* control;
    QString text;
};

QList<TextChange> g_textChanges;

void RecordTextChange(QAccessibleEvent* event) {
    const QAccessible::Event kind = event->type();
    if (kind == QAccessible::NameChanged || kind == QAccessible::DescriptionChanged) {
        const QAccessible::Text part =
            kind == QAccessible::NameChanged ? QAccessible::Name : QAccessible::Description;
        g_textChanges << TextChange{kind, event->object(),
                                    event->accessibleInterface()->text(part)};
    }
}

// Records the changes of names and descriptions while it lives, in place of sending them to the
// bus.
class TextChangeRecorder {
public:
    TextChangeRecorder() : m_busHandler(QAccessible::installUpdateHandler(&RecordTextChange)) {
        g_textChanges.clear();
    }
    ~TextChangeRecorder() { QAccessible::installUpdateHandler(m_busHandler); }
    TextChangeRecorder(const TextChangeRecorder&) = delete;
    TextChangeRecorder& operator=(const TextChangeRecorder&) = delete;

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
    QTest::addColumn<QAccessible::Event>("kind");
    QTest::addColumn<QString>("result");
    QTest::newRow("an angle") << QStringList{"Edit1", "5", "Edit2", "3", "Edit3", "4"}
                              << "CalcButton"
                              << "Label2" << QAccessible::NameChanged << "1.57079637050629";
    QTest::newRow("a term too wide for its room, announced whole")
        << QStringList{"Edit12", "1",   "Edit13",  "5",
                       "Edit14", "0.1", "Select1", "Arithmetic Sequence"}
        << "ArCalcButton"
        << "Label21" << QAccessible::NameChanged << "1.40000000596046";
    QTest::newRow("the ambiguous case's picture, in words")
        << QStringList{"Edit7", "0.5", "Edit8", "10", "Edit9", "6"} << "Button6"
        << "Image5" << QAccessible::DescriptionChanged
        << "Two triangles fit: the third side is 12.3834719657898 or 5.16817903518677";
}

void TestAccessibility::newResultIsAnnounced() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QAccessible::Event, kind);
    QFETCH(QString, result);
    auto* calculate = Find<QPushButton>(MainForm, button);
    ShowPageOf(calculate);
    TypeAll(inputs);
    auto* shown = Find<QLabel>(MainForm, label);
    const TextChangeRecorder recorder;
    Click(calculate);
    const auto announced = std::find_if(g_textChanges.begin(), g_textChanges.end(),
                                        [shown, kind](const TextChange& change) {
                                            return change.control == shown && change.kind == kind;
                                        });
    QVERIFY2(announced != g_textChanges.end(), qPrintable(label));
    QCOMPARE(announced->text, result);
}

HALVORIX_UI_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
