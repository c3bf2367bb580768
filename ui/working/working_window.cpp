// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/working/working_window.h"

#include "core/working.h"
#include "ui/pictures/art.h"
#include "ui/shell/guard.h"
#include "ui/shell/settings.h"
#include "ui/working/printing_loader.h"
#include "ui/working/working_log.h"
#include "ui_working_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvorix::ui {

namespace {

// Between the main window's frame and this window's.
constexpr int kGapBesideOwner = 8;
// The first name "Save As…" offers, in the student's documents folder.
constexpr char kFirstSaveName[] = "working.txt";

// The window's own texts.
constexpr char kSaveCaption[] = "Save Working As";
constexpr char kSaveFilter[] = "Text files (*.txt);;All files (*)";
constexpr char kPrintCaption[] = "Print Working";
constexpr char kNotSaved[] = "The working could not be saved as \"%1\": %2";
constexpr char kNotPrinted[] = "The working could not be printed";
constexpr char kNotPrintedToFile[] = "The working could not be printed to \"%1\"";
constexpr char kNoPrinting[] = "The working could not be printed: printing is not available (%1)";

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

QStringList LinesOf(const std::vector<std::string>& entry) {
    QStringList lines;
    for (const std::string& line : entry) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

QTextCharFormat HeadingFormat() {
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    return heading;
}

// Right of the owner where the screen has room, else left of it, else at the screen's right edge.
QPoint PlaceBeside(const QRect& ownerFrame, const QSize& size, const QRect& screen) {
    const int right = ownerFrame.right() + 1 + kGapBesideOwner;
    const int left = ownerFrame.left() - kGapBesideOwner - size.width();
    int x = screen.right() + 1 - size.width();
    if (right + size.width() <= screen.right() + 1) {
        x = right;
    } else if (left >= screen.left()) {
        x = left;
    }
    return QPoint(x, ownerFrame.top());
}

} // namespace

WorkingWindow::WorkingWindow(WorkingLog& log, QWidget* owner)
    : QWidget(owner, Qt::Window), ui(std::make_unique<Ui::WorkingWindow>()), m_log(log),
      m_saveName(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .filePath(QString::fromLatin1(kFirstSaveName))) {
    ui->setupUi(this);
    setWindowIcon(art::TitleBarIcon());
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (!restoreGeometry(KeptWorkingGeometry())) {
        PlaceBesideOwner();
    }
    ShowFrom(0);
    ConnectGuarded(&m_log, &WorkingLog::Appended, this, &WorkingWindow::ShowFrom);
    ConnectGuarded(&m_log, &WorkingLog::Cleared, this, &WorkingWindow::ShowCleared);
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

// The text shows the entries' lines as the core joins them, one line a block.
void WorkingWindow::ShowEntry(qsizetype position) {
    const std::size_t lineCount = m_log.entries()[std::size_t(position)].size();
    const std::size_t firstLine = JoinWorkings(m_log.entries()).firstLines[std::size_t(position)];
    QTextDocument* document = ui->WorkingText->document();
    const QTextBlock heading = document->findBlockByNumber(int(firstLine));
    const QTextBlock last = document->findBlockByNumber(int(firstLine + lineCount - 1));
    QTextCursor entry(document);
    entry.setPosition(last.position() + last.length() - 1);
    entry.setPosition(heading.position(), QTextCursor::KeepAnchor);
    ui->WorkingText->setTextCursor(entry);
    ScrollToHeading(heading);
}

void WorkingWindow::Copy() const {
    const QTextCursor cursor = ui->WorkingText->textCursor();
    QGuiApplication::clipboard()->setText(cursor.hasSelection() ? cursor.selection().toPlainText()
                                                                : WholeText());
}

void WorkingWindow::SaveTo(const QString& fileName) const {
    QSaveFile file(fileName);
    const QByteArray text = WholeText().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        Fail(QString::fromLatin1(kNotSaved).arg(QDir::toNativeSeparators(fileName),
                                                file.errorString()));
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
    QList<QStringList> entries;
    for (const std::vector<std::string>& entry : m_log.entries()) {
        entries << LinesOf(entry);
    }
    FailUnlessPrinted(LoadedPrintingOrFail().PrintWithDialog(
        entries, SelectedLines(), QString::fromLatin1(kPrintCaption), windowTitle(), this));
}

void WorkingWindow::ClearButtonClick() {
    m_log.Clear();
}

void WorkingWindow::EscapeKey() {
    close();
}

// The entries from the position on go after those shown, as the lines the core joins them into,
// one line a block, each entry's first line, its heading, in bold. The caret moves to the last
// heading, where a screen reader starts reading when the student switches here.
void WorkingWindow::ShowFrom(qsizetype position) {
    const JoinedWorking added = JoinWorkings(m_log.entries(), std::size_t(position));
    QTextCursor cursor(ui->WorkingText->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    int headingPosition = cursor.position();
    for (std::size_t line = 0; line < added.lines.size(); ++line) {
        // The document's first block is there from the start; every other line begins a block.
        if (position > 0 || line > 0) {
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        }
        const bool heading = std::ranges::binary_search(added.firstLines, line);
        if (heading) {
            headingPosition = cursor.position();
        }
        cursor.insertText(QString::fromStdString(added.lines[line]),
                          heading ? HeadingFormat() : QTextCharFormat());
    }
    cursor.endEditBlock();
    cursor.setPosition(headingPosition);
    ui->WorkingText->setTextCursor(cursor);
    ScrollToHeading(cursor.block());
    EnableButtons();
}

void WorkingWindow::ShowCleared() {
    ui->WorkingText->clear();
    EnableButtons();
}

// An entry's heading becomes the top line, or as near the top as the end of the text allows, so
// that as much of the entry shows as fits.
void WorkingWindow::ScrollToHeading(const QTextBlock& heading) {
    ui->WorkingText->verticalScrollBar()->setValue(heading.firstLineNumber());
}

// With no entry there is nothing to copy, save, print or clear.
void WorkingWindow::EnableButtons() {
    const bool any = !m_log.entries().empty();
    for (QPushButton* button : {ui->CopyButton, ui->SaveButton, ui->PrintButton, ui->ClearButton}) {
        button->setEnabled(any);
    }
}

// Every line the selection touches, grouped by the entry it belongs to; the blank lines between
// entries belong to none.
QList<QStringList> WorkingWindow::SelectedLines() const {
    const QTextCursor cursor = ui->WorkingText->textCursor();
    QList<QStringList> selection;
    if (!cursor.hasSelection()) {
        return selection;
    }
    const QTextDocument* document = ui->WorkingText->document();
    const std::size_t first = document->findBlock(cursor.selectionStart()).blockNumber();
    // A selection that ends at the start of a line leaves that line out.
    const QTextBlock lastBlock = document->findBlock(cursor.selectionEnd());
    const std::size_t last =
        lastBlock.blockNumber() - (cursor.selectionEnd() == lastBlock.position() ? 1 : 0);
    const JoinedWorking joined = JoinWorkings(m_log.entries());
    for (std::size_t entry = 0; entry < joined.firstLines.size(); ++entry) {
        const std::size_t heading = joined.firstLines[entry];
        const std::size_t end = heading + m_log.entries()[entry].size();
        QStringList lines;
        for (std::size_t line = std::max(first, heading); line <= last && line < end; ++line) {
            lines << QString::fromStdString(joined.lines[line]);
        }
        if (!lines.isEmpty()) {
            selection << lines;
        }
    }
    return selection;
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
    const QWidget* owner = parentWidget();
    const QRect ownerFrame = owner->frameGeometry();
    resize(width(), ownerFrame.height());
    const QScreen* screen = owner->screen();
    move(PlaceBeside(ownerFrame, frameGeometry().size(), screen->availableGeometry()));
}

} // namespace halvorix::ui
