// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/working/working_window.h"

#include "core/working.h"
#include "ui/pictures/art.h"
#include "ui/shell/guard.h"
#include "ui/shell/settings.h"
#include "ui/working/printing_loader.h"
#include "ui/working/working_log.h"
#include "ui/working/working_steps.h"
#include "ui_working_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelection>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyleOptionButton>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvorix::ui {

namespace {

// Between the main window's frame and this window's.
constexpr int kGapBesideOwner = 8;
// The name "Save As…" first offers, in the folder it first offers.
constexpr char kFirstSaveName[] = "working.txt";

// The window's own texts.
constexpr char kSaveCaption[] = "Save Working As";
constexpr char kSaveFilter[] = "Text files (*.txt);;All files (*)";
constexpr char kPrintCaption[] = "Print Working";
constexpr char kNotSaved[] = "The working could not be saved as \"%1\": %2";
constexpr char kNotPrinted[] = "The working could not be printed";
constexpr char kNotPrintedToFile[] = "The working could not be printed to \"%1\"";
constexpr char kNoPrinting[] = "The working could not be printed: printing is not available (%1)";
constexpr char kCopyItem[] = "&Copy";
constexpr char kSelectAllItem[] = "Select &All";

// A failure of Save or Print, shown in the error box by the guard around the handler.
[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// The printing module, loaded at the first print; one that cannot be loaded is a failure of
// Print, and nothing of the working is lost.
Printing& LoadedPrintingOrFail() {
    const LoadedPrinting& loaded = LoadPrinting();
    if (loaded.printing == nullptr) {
        Fail(QString::fromLatin1(kNoPrinting).arg(loaded.whyNot));
    }
    return *loaded.printing;
}

// A file that could not be saved is a failure of Save, naming the file and why.
[[noreturn]] void FailToSave(const QSaveFile& file) {
    Fail(QString::fromLatin1(kNotSaved).arg(QDir::toNativeSeparators(file.fileName()),
                                            file.errorString()));
}

// A printer or file that failed is a failure of Print, naming the file; a cancelled print is none.
void FailUnlessPrinted(const PrintOutcome& outcome) {
    if (outcome.result != PrintOutcome::Result::Failed) {
        return;
    }
    const QString& file = outcome.outputFileName;
    Fail(file.isEmpty()
             ? QString::fromLatin1(kNotPrinted)
             : QString::fromLatin1(kNotPrintedToFile).arg(QDir::toNativeSeparators(file)));
}

// An item of the list's context menu, with its standard key, which works while the list has the
// keyboard focus, in place of the list's own: a list copies only its current item.
template <typename Handler>
void AddListItem(QWidget* list, const char* text, QKeySequence::StandardKey key, Handler handler) {
    auto* item = new QAction(QString::fromUtf8(text), list);
    item->setShortcut(key);
    item->setShortcutContext(Qt::WidgetShortcut);
    list->addAction(item);
    ConnectGuarded(item, &QAction::triggered, list, handler);
}

// A button of the window's row keeps its usual width where there is room, and in a narrow window,
// as beside the main window on a small screen, gives way down to its text's width with the
// margins and frame that the common style gives a push button: the style's own least width, for
// a row of a dialog, would keep the window too wide to stand beside the main window.
void GiveWayToText(QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle* style = button.style();
    const int indicator =
        button.autoDefault()
            ? 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, &button)
            : 0;
    const int width = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width() +
                      style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) +
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button) +
                      indicator;
    button.setMinimumWidth(width);
    button.setSizePolicy(QSizePolicy::Preferred, button.sizePolicy().verticalPolicy());
}

// The lines as the core's workings: one for each entry.
std::vector<std::vector<std::string>> Workings(const QList<QStringList>& entries) {
    std::vector<std::vector<std::string>> workings;
    for (const QStringList& entry : entries) {
        std::vector<std::string>& working = workings.emplace_back();
        for (const QString& line : entry) {
            working.push_back(line.toStdString());
        }
    }
    return workings;
}

// The rectangle of the size at the point, as high as the screen leaves below the point.
QRect Fitted(const QPoint& topLeft, const QSize& size, const QRect& screen) {
    return QRect(topLeft,
                 QSize(size.width(), std::min(size.height(), screen.bottom() + 1 - topLeft.y())));
}

bool CoversAny(const QRect& place, const QList<QRect>& controls) {
    return std::ranges::any_of(
        controls, [&place](const QRect& control) { return place.intersects(control); });
}

// The owner's controls as rectangles on the screen: every widget shown in it, not in a window of
// its own, that holds no other.
QList<QRect> ControlsOf(const QWidget* owner) {
    QList<QRect> controls;
    for (const QWidget* child : owner->findChildren<QWidget*>()) {
        const bool holdsNone = std::ranges::none_of(child->children(), [](const QObject* part) {
            return part->isWidgetType() && static_cast<const QWidget*>(part)->isVisible();
        });
        if (child->window() == owner && child->isVisible() && holdsNone) {
            controls << QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
        }
    }
    return controls;
}

} // namespace

QRect PlaceBeside(const QRect& ownerFrame, const QList<QRect>& ownerControls, const QSize& size,
                  const QSize& minimum, const QRect& screen) {
    const int top = ownerFrame.top();
    const int rightStrip = screen.right() - ownerFrame.right() - kGapBesideOwner;
    const int leftStrip = ownerFrame.left() - kGapBesideOwner - screen.left();
    const int rightX = ownerFrame.right() + 1 + kGapBesideOwner;
    if (size.width() <= rightStrip) {
        return QRect(QPoint(rightX, top), size);
    }
    if (size.width() <= leftStrip) {
        return QRect(QPoint(ownerFrame.left() - kGapBesideOwner - size.width(), top), size);
    }
    if (std::max(rightStrip, leftStrip) >= minimum.width()) {
        return rightStrip >= leftStrip ? QRect(rightX, top, rightStrip, size.height())
                                       : QRect(screen.left(), top, leftStrip, size.height());
    }
    const QPoint atRightEdge(screen.right() + 1 - size.width(), top);
    // At the screen's right edge, beside the owner's top or below one of its controls: the first
    // such place from the top that covers no control, as high as the screen leaves below it.
    std::vector<QPoint> places{atRightEdge};
    for (const QRect& control : ownerControls) {
        places.emplace_back(atRightEdge.x(), control.bottom() + 1 + kGapBesideOwner);
    }
    std::ranges::sort(places, {}, &QPoint::y);
    for (const QPoint& place : places) {
        const QRect fitted = Fitted(place, size, screen);
        if (fitted.height() >= minimum.height() && !CoversAny(fitted, ownerControls)) {
            return fitted;
        }
    }
    return QRect(atRightEdge, size);
}

QString FirstSaveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

WorkingWindow::WorkingWindow(WorkingLog& log, QWidget* owner)
    : QWidget(owner, Qt::Window), ui(std::make_unique<Ui::WorkingWindow>()), m_log(log),
      m_steps(new WorkingStepsModel(log, this)),
      m_saveName(QDir(FirstSaveFolder()).filePath(QString::fromLatin1(kFirstSaveName))) {
    ui->setupUi(this);
    ui->WorkingSteps->setModel(m_steps);
    AddListItem(ui->WorkingSteps, kCopyItem, QKeySequence::Copy, [this] { Copy(); });
    AddListItem(ui->WorkingSteps, kSelectAllItem, QKeySequence::SelectAll,
                [this] { ui->WorkingSteps->selectAll(); });
    setWindowIcon(art::TitleBarIcon());
    setAttribute(Qt::WA_ShowWithoutActivating);
    for (QPushButton* button : Buttons()) {
        GiveWayToText(*button);
    }
    if (!restoreGeometry(KeptWorkingGeometry())) {
        PlaceBesideOwner();
    }
    ShowFrom(0);
    ConnectGuarded(&m_log, &WorkingLog::Appended, this, &WorkingWindow::ShowFrom);
    ConnectGuarded(&m_log, &WorkingLog::Cleared, this, &WorkingWindow::EnableButtons);
    ConnectGuarded(ui->CopyButton, &QPushButton::clicked, this, &WorkingWindow::CopyButtonClick);
    ConnectGuarded(ui->SaveButton, &QPushButton::clicked, this, &WorkingWindow::SaveButtonClick);
    ConnectGuarded(ui->PrintButton, &QPushButton::clicked, this, &WorkingWindow::PrintButtonClick);
    ConnectGuarded(ui->ClearButton, &QPushButton::clicked, this, &WorkingWindow::ClearButtonClick);
    ConnectGuarded(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
                   &WorkingWindow::EscapeKey);
}

WorkingWindow::~WorkingWindow() = default;

void WorkingWindow::Present() {
    show();
    raise();
}

void WorkingWindow::ShowEntry(qsizetype position) {
    const int heading = m_steps->HeadingRow(position);
    const int last = heading + int(m_log.entries()[std::size_t(position)].size()) - 1;
    QItemSelectionModel* selection = ui->WorkingSteps->selectionModel();
    selection->setCurrentIndex(m_steps->index(heading), QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(m_steps->index(heading), m_steps->index(last)),
                      QItemSelectionModel::ClearAndSelect);
    ScrollToHeading(heading);
}

void WorkingWindow::Copy() const {
    const QList<QStringList> selection = Selection();
    if (selection.isEmpty()) {
        QGuiApplication::clipboard()->setText(WholeText());
        return;
    }
    QStringList lines;
    for (const std::string& line : JoinWorkings(Workings(selection)).lines) {
        lines << QString::fromStdString(line);
    }
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void WorkingWindow::SaveTo(const QString& fileName) const {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        FailToSave(file);
    }
    WriteAndCommit(file);
}

void WorkingWindow::WriteAndCommit(QSaveFile& file) const {
    const QByteArray text = WholeText().toUtf8();
    // Flushed before the commit, which would put a file whose last write failed in place of the
    // old one all the same (Qt 6.4's commit heeds a failed write only, not a failed flush).
    if (file.write(text) != text.size() || !file.flush() || !file.commit()) {
        FailToSave(file);
    }
}

// The geometry is kept whenever the window closes, also as the program ends.
void WorkingWindow::closeEvent(QCloseEvent* event) {
    KeepWorkingGeometry(saveGeometry());
    QWidget::closeEvent(event);
    emit Closed();
}

void WorkingWindow::CopyButtonClick() {
    Copy();
}

void WorkingWindow::SaveButtonClick() {
    const QString fileName = QFileDialog::getSaveFileName(
        this, QString::fromLatin1(kSaveCaption), m_saveName, QString::fromLatin1(kSaveFilter));
    if (fileName.isEmpty()) {
        return;
    }
    SaveTo(fileName);
    m_saveName = fileName;
}

void WorkingWindow::PrintButtonClick() {
    FailUnlessPrinted(LoadedPrintingOrFail().PrintWithDialog(
        Entries(), Selection(), QString::fromLatin1(kPrintCaption), windowTitle(), this));
}

void WorkingWindow::ClearButtonClick() {
    m_log.Clear();
}

void WorkingWindow::EscapeKey() {
    close();
}

// The list's current step moves to the newest heading, where a screen reader starts reading when
// the student switches here, and nothing is selected, so that Copy copies the whole working.
void WorkingWindow::ShowFrom(qsizetype position) {
    if (position < qsizetype(m_log.entries().size())) {
        const int heading = m_steps->HeadingRow(qsizetype(m_log.entries().size()) - 1);
        ui->WorkingSteps->selectionModel()->setCurrentIndex(m_steps->index(heading),
                                                            QItemSelectionModel::Clear);
        ScrollToHeading(heading);
    }
    EnableButtons();
}

// An entry's heading becomes the top step, or as near the top as the end of the list allows, so
// that as much of the entry shows as fits.
void WorkingWindow::ScrollToHeading(int row) {
    ui->WorkingSteps->scrollTo(m_steps->index(row), QAbstractItemView::PositionAtTop);
}

// With no entry there is nothing to copy, save, print or clear.
void WorkingWindow::EnableButtons() {
    const bool any = !m_log.entries().empty();
    for (QPushButton* button : Buttons()) {
        button->setEnabled(any);
    }
}

QList<QPushButton*> WorkingWindow::Buttons() const {
    return {ui->CopyButton, ui->SaveButton, ui->PrintButton, ui->ClearButton};
}

QList<QStringList> WorkingWindow::Entries() const {
    QList<QStringList> entries;
    for (const std::vector<std::string>& entry : m_log.entries()) {
        QStringList& lines = entries.emplaceBack();
        for (const std::string& line : entry) {
            lines << QString::fromStdString(line);
        }
    }
    return entries;
}

QList<QStringList> WorkingWindow::Selection() const {
    return m_steps->LinesByEntry(ui->WorkingSteps->SelectedRows());
}

// Each line of the joined lines ended by a line break, as the probe prints them.
QString WorkingWindow::WholeText() const {
    QString text;
    for (const std::string& line : JoinWorkings(m_log.entries()).lines) {
        text += QString::fromStdString(line) + QLatin1Char('\n');
    }
    return text;
}

// As high as the owner's frame, beside it on the owner's screen.
void WorkingWindow::PlaceBesideOwner() {
    // Made on the screen first, so that its frame is known where the platform knows it before
    // the window shows.
    create();
    const QWidget* owner = parentWidget();
    const QRect ownerFrame = owner->frameGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QRect place =
        PlaceBeside(ownerFrame, ControlsOf(owner), QSize(width(), ownerFrame.height()) + frame,
                    minimumSizeHint() + frame, owner->screen()->availableGeometry());
    resize(place.size() - frame);
    move(place.topLeft());
}

} // namespace halvorix::ui
