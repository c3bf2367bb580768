// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/test_support.h"

#include "core/spoken_text.h"
#include "ui/shell/settings.h"
#include "ui/windows/mainform.h"
#include "ui/windows/program_windows.h"
#include "ui/working/working_steps.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <optional>

namespace halvorix::uitest {

namespace {

// Often enough to answer a box at once, seldom enough not to spin while the test waits.
constexpr int kBoxPollMilliseconds = 5;

int g_watchers = 0;

QString Describe(const QMessageBox* box) {
    return QStringLiteral("[%1] \"%2\"").arg(box->windowTitle(), box->text());
}

} // namespace

SeenBox Seen(const QMessageBox* box) {
    SeenBox seen;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (const QAbstractButton* button : box->buttons()) {
        seen.buttons << button->text().remove(QLatin1Char('&'));
    }
    seen.modality = box->windowModality();
    return seen;
}

QString ReadableText(const QString& text) {
    QString readable = text;
    readable.remove(QChar(u'\u2068')).remove(QChar(u'\u2069'));
    return readable;
}

MessageBoxRecorder::MessageBoxRecorder()
    : m_standIn([this](const QMessageBox& box) { m_boxes << Seen(&box); }) {}

MessageBoxWatcher::MessageBoxWatcher() {
    ++g_watchers;
    m_timer.setInterval(kBoxPollMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxWatcher::DismissModalBox);
    m_timer.start();
}

MessageBoxWatcher::~MessageBoxWatcher() {
    --g_watchers;
}

bool MessageBoxWatcher::AnyWatching() {
    return g_watchers > 0;
}

void MessageBoxWatcher::DismissModalBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    m_boxes << Seen(box);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) {
        ok->click();
    } else {
        box->reject();
    }
}

namespace {

SeenBox ProgramBox(const QString& caption, const QString& text, QMessageBox::Icon icon) {
    return SeenBox{caption, text, icon, {QStringLiteral("OK")}, Qt::ApplicationModal};
}

} // namespace

SeenBox FailureBox(const QString& text) {
    return ProgramBox(QString::fromLatin1(ui::kApplicationTitle), text, QMessageBox::Critical);
}

SeenBox NoticeBox(const QString& text, const QString& caption) {
    return ProgramBox(caption, text, QMessageBox::NoIcon);
}

SeenBox MathErrorBox(const QString& text) {
    return ProgramBox(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), text,
                      QMessageBox::Critical);
}

SeenBox ChoiceNotKeptBox() {
    const QString text =
        QStringLiteral("The angle unit you chose holds until the program ends, but it cannot be "
                       "kept for the next start: the settings file %1 cannot be written.")
            .arg(TemporarySettings::FileName());
    return SeenBox{QString::fromLatin1(ui::kApplicationTitle),
                   text,
                   QMessageBox::Warning,
                   {QStringLiteral("OK")},
                   Qt::NonModal};
}

bool operator==(const SeenBox& a, const SeenBox& b) {
    return a.caption == b.caption && ReadableText(a.text) == ReadableText(b.text) &&
           a.icon == b.icon && a.buttons == b.buttons && a.modality == b.modality;
}

char* toString(const SeenBox& box) {
    const QString shown = QStringLiteral("[%1] \"%2\" icon %3, buttons %4, modality %5")
                              .arg(box.caption, box.text)
                              .arg(int(box.icon))
                              .arg(box.buttons.join(QLatin1Char('/')))
                              .arg(int(box.modality));
    return qstrdup(qPrintable(shown));
}

UnexpectedBoxGuard::UnexpectedBoxGuard() {
    m_timer.setInterval(kBoxPollMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &UnexpectedBoxGuard::FailOnUnexpectedBox);
    m_timer.start();
}

void UnexpectedBoxGuard::FailOnUnexpectedBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || MessageBoxWatcher::AnyWatching()) {
        return;
    }
    const QString failure = QStringLiteral("an unexpected message box came up: ") + Describe(box);
    box->reject();
    QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
}

ProgramWindowsTest::ProgramWindowsTest() = default;

ProgramWindowsTest::~ProgramWindowsTest() = default;

void ProgramWindowsTest::initTestCase() {
    m_windows = std::make_unique<ui::ProgramWindows>();
    ui::MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui::MainForm));
    m_boxGuard = std::make_unique<UnexpectedBoxGuard>();
}

void ProgramWindowsTest::StartAgain() {
    m_windows.reset();
    m_windows = std::make_unique<ui::ProgramWindows>();
    ui::MainForm->show();
    ui::MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ui::MainForm));
}

void ProgramWindowsTest::cleanupTestCase() {
    m_boxGuard.reset();
    m_windows.reset();
}

void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(box, character.toLatin1());
        } else {
            // QTest's key clicks know only ASCII; a keyboard layout that has the character sends
            // a key event carrying it.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

void TypeInto(QComboBox* list, const QString& text) {
    TypeInto(list->lineEdit(), text);
}

void PickFromList(QComboBox* list, const QString& item) {
    list->showPopup();
    QAbstractItemView* items = list->view();
    const QModelIndex row = items->model()->index(list->findText(item), 0);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier,
                      items->visualRect(row).center());
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void ChooseMenuItem(QWidget* window, const QString& menu, const QString& item) {
    auto* menuBar = Find<QMenuBar>(window, QStringLiteral("MainMenu1"));
    auto* items = Find<QMenu>(window, menu);
    QTest::mouseClick(menuBar, Qt::LeftButton, Qt::NoModifier,
                      menuBar->actionGeometry(items->menuAction()).center());
    QTest::mouseClick(items, Qt::LeftButton, Qt::NoModifier,
                      items->actionGeometry(Find<QAction>(window, item)).center());
}

QTabWidget* Notebook() {
    return Find<QTabWidget>(ui::MainForm, QStringLiteral("TabbedNotebook1"));
}

void ClickTab(QTabWidget* notebook, int index) {
    QTabBar* tabs = notebook->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
}

void ShowPageOf(const QWidget* control) {
    QTabWidget* notebook = Notebook();
    for (int index = 0; index < notebook->count(); ++index) {
        if (notebook->widget(index)->isAncestorOf(control)) {
            ClickTab(notebook, index);
        }
    }
}

void TypeAll(const QStringList& namesAndTexts) {
    for (qsizetype i = 0; i + 1 < namesAndTexts.size(); i += 2) {
        QWidget* control = Find<QWidget>(ui::MainForm, namesAndTexts[i]);
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            TypeInto(list, namesAndTexts[i + 1]);
        } else {
            TypeInto(qobject_cast<QLineEdit*>(control), namesAndTexts[i + 1]);
        }
    }
}

namespace {

// The text a control shows, or nothing for a kind of control that shows none.
std::optional<QString> TextShownBy(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        return box->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        return list->currentText();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    return std::nullopt;
}

} // namespace

QString ShownText(const QWidget* control) {
    return TextShownBy(control).value_or(QString());
}

QString TextOf(const QWidget* window, const QString& name) {
    const std::optional<QString> text = TextShownBy(Find<QWidget>(window, name));
    if (!text) {
        qFatal("%s shows no text", qPrintable(name));
    }
    return *text;
}

QStringList TextsOf(const QWidget* window, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names) {
        texts << TextOf(window, name);
    }
    return texts;
}

QStringList LinesOf(const std::vector<std::string>& lines) {
    QStringList shown;
    for (const std::string& line : lines) {
        shown << QString::fromStdString(line);
    }
    return shown;
}

QString SpokenStep(const QString& step) {
    return QString::fromStdString(SpokenText(step.toStdString()));
}

QString StepText(const QListView* steps, int row) {
    return steps->model()->index(row, 0).data().toString();
}

QString ShownWorking(const QListView* steps) {
    const auto* model = qobject_cast<const ui::WorkingStepsModel*>(steps->model());
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->HasGapAbove(row)) {
            lines << QString();
        }
        lines << StepText(steps, row);
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList SelectedSteps(const ui::WorkingStepList* steps) {
    QStringList selected;
    for (const int row : steps->SelectedRows()) {
        selected << StepText(steps, row);
    }
    return selected;
}

void AddPageRow(const NotebookPage& page) {
    QTest::newRow(page.caption) << page.index << QString::fromUtf8(page.caption);
}

QImage Pixels(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

namespace {

bool Within(int level, const Range& range) {
    return range.from <= level && level <= range.to;
}

bool HasHue(int hue, const std::optional<Range>& hues) {
    if (!hues) {
        return true;
    }
    // QColor gives a grey the hue -1.
    if (hue < 0) {
        return false;
    }
    return hues->from <= hues->to ? Within(hue, *hues) : hue >= hues->from || hue <= hues->to;
}

} // namespace

bool HasTint(const QColor& colour, const Tint& tint) {
    return (!tint.opaque || colour.alpha() == 255) && HasHue(colour.hsvHue(), tint.hue) &&
           Within(colour.saturation(), tint.saturation) && Within(colour.value(), tint.value);
}

int CountTint(const QImage& pixels, const QRect& region, const Tint& tint) {
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            count += HasTint(pixels.pixelColor(x, y), tint) ? 1 : 0;
        }
    }
    return count;
}

const art::StartPicture* StartPictureNamed(const QString& name) {
    const auto pictures = art::StartPictures();
    const auto found =
        std::find_if(pictures.begin(), pictures.end(), [&](const art::StartPicture& picture) {
            return name == QLatin1String(picture.name);
        });
    return found == pictures.end() ? nullptr : &*found;
}

// The folder stands in for the user's configuration folder, as XDG_CONFIG_HOME names it.
TemporarySettings::TemporarySettings() {
    if (!m_folder.isValid()) {
        qFatal("no temporary folder for the settings: %s", qPrintable(m_folder.errorString()));
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
}

QString TemporarySettings::FileName() {
    return ui::SettingsFileName();
}

void TemporarySettings::Remove() {
    const QString fileName = FileName();
    QFile::remove(fileName);
    QDir(fileName).removeRecursively();
}

bool TemporarySettings::Put(const QByteArray& contents, bool folder) {
    Remove();
    const QString fileName = FileName();
    if (!QDir().mkpath(QFileInfo(fileName).path())) {
        return false;
    }
    if (folder) {
        return QDir().mkpath(fileName);
    }
    if (contents.isEmpty()) {
        return true;
    }
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

namespace {

// A number text as a reader takes it in: its sign, its significant digits (trailing zeros left
// off), the power of ten of the first of them, and whether "…" says that more digits follow.
struct ReadNumber {
    QString sign;
    QString digits;
    qsizetype power = 0;
    bool moreDigits = false;
};

std::optional<ReadNumber> Read(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^(-?)([0-9]+)(?:[.,]([0-9]+))?(\u2026?)(?:E(-?[0-9]+))?$"));
    const QRegularExpressionMatch parts = number.match(text);
    if (!parts.hasMatch()) {
        return std::nullopt;
    }
    const QString integer = parts.captured(2);
    QString digits = integer + parts.captured(3);
    qsizetype leadingZeros = 0;
    while (leadingZeros < digits.size() && digits[leadingZeros] == u'0') {
        ++leadingZeros;
    }
    digits.remove(0, leadingZeros);
    while (digits.endsWith(u'0')) {
        digits.chop(1);
    }
    const qsizetype power = integer.size() - 1 - leadingZeros + parts.captured(5).toInt();
    return ReadNumber{parts.captured(1), digits, power, !parts.captured(4).isEmpty()};
}

} // namespace

QString MisreadingOf(const QString& shown, const QString& whole) {
    const std::optional<ReadNumber> number = Read(whole);
    if (!number || number->moreDigits) {
        return shown == whole ? QString() : QStringLiteral("%1 is not shown whole").arg(whole);
    }
    const std::optional<ReadNumber> read = Read(shown);
    const bool sameDigits =
        read && (read->moreDigits ? number->digits.startsWith(read->digits) &&
                                        number->digits.size() > read->digits.size()
                                  : number->digits == read->digits);
    const bool sameSize = read && (number->digits.isEmpty() || read->power == number->power);
    if (!sameDigits || !sameSize || read->sign != number->sign) {
        return QStringLiteral("%1 reads as another number than %2").arg(shown, whole);
    }
    return QString();
}

void UseOffscreenPlatformUnlessSet() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace halvorix::uitest
