// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module: prints the working with QPrinter and Qt's print dialog. It is the only part
// of the program that links Qt Print Support, and it is loaded only when the student first prints.
#include "ui/working/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace halvorix::ui {

namespace {

// The texts of the pages.
constexpr char kProgramName[] = "Halvorix";
constexpr char kTitle[] = "Working";
constexpr char kNameLabel[] = "Name:";
constexpr char kPageNumber[] = "page %1 of %2";

// The size of every text on paper, in points.
constexpr qreal kPointSize = 10;
// The wrapped lines of a paragraph stand this many widths of "M" in from its first line.
constexpr qreal kHangingIndentInEms = 2;
// The width of the rules under the header and above the page number, in points.
constexpr qreal kRuleWidth = 0.5;
// The margins of the paper in millimetres, inside what printers reach, until the student sets
// others in the dialog.
constexpr QMarginsF kMargins(15, 15, 15, 15);
// How far along the line the name is written on goes, as a part of the page's width.
constexpr qreal kNameLineEnd = 0.6;

// One entry typeset for the width of the page: a paragraph a line, its wrapped lines indented
// under its first, the heading bold. `bottoms` holds where each paragraph ends, the places
// where the entry may go on to the next page.
struct TypesetEntry {
    std::unique_ptr<QTextDocument> document;
    std::vector<qreal> bottoms;
};

// A part of an entry on a page: the entry's own lines from `top` to `bottom`, at `y` in the
// page's body.
struct PlacedPart {
    const TypesetEntry* entry;
    qreal top;
    qreal bottom;
    int page;
    qreal y;
};

// The sizes the pages are laid out to, in the printer's pixels.
struct PageGeometry {
    QFont font;
    qreal lineHeight;
    qreal width;
    qreal height;
    // The body lies between the header and the page number; on the first page it starts under
    // the name line.
    qreal bodyTop;
    qreal firstBodyTop;
    qreal bodyBottom;

    qreal BodyTop(int page) const { return page == 0 ? firstBodyTop : bodyTop; }
};

PageGeometry GeometryOf(const QPrinter& printer) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(kPointSize);
    const qreal line = QFontMetricsF(font, &printer).lineSpacing();
    const qreal height = printer.height();
    // The header's line and half a line on each side of its rule, the same for the page number;
    // the name line with a blank line under it.
    return PageGeometry{.font = font,
                        .lineHeight = line,
                        .width = qreal(printer.width()),
                        .height = height,
                        .bodyTop = 2 * line,
                        .firstBodyTop = 4 * line,
                        .bodyBottom = height - 2 * line};
}

TypesetEntry Typeset(const QStringList& lines, bool headed, const PageGeometry& geometry,
                     QPaintDevice* printer) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(printer);
    document->setDefaultFont(geometry.font);
    document->setDocumentMargin(0);
    document->setTextWidth(geometry.width);
    const qreal indent = kHangingIndentInEms *
                         QFontMetricsF(geometry.font, printer).horizontalAdvance(QLatin1Char('M'));
    QTextBlockFormat paragraph;
    paragraph.setLeftMargin(indent);
    paragraph.setTextIndent(-indent);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    QTextCursor cursor(document.get());
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line == 0) {
            cursor.setBlockFormat(paragraph);
        } else {
            cursor.insertBlock(paragraph, QTextCharFormat());
        }
        cursor.insertText(lines[line], headed && line == 0 ? heading : QTextCharFormat());
    }
    TypesetEntry typeset{std::move(document), {}};
    const QAbstractTextDocumentLayout* layout = typeset.document->documentLayout();
    for (QTextBlock block = typeset.document->begin(); block.isValid(); block = block.next()) {
        typeset.bottoms.push_back(layout->blockBoundingRect(block).bottom());
    }
    return typeset;
}

// The entries' parts on the pages, one line's height between two entries. An entry that does not
// fit in what is left of its page starts on the next; one longer than a page then goes on to the
// following pages, each part ending where a paragraph ends. A paragraph taller than a whole page
// is cut off by the page's foot rather than never placed.
std::vector<PlacedPart> Paginate(const std::vector<TypesetEntry>& entries,
                                 const PageGeometry& geometry) {
    std::vector<PlacedPart> parts;
    int page = 0;
    qreal y = 0;
    const auto room = [&geometry, &page, &y] {
        return geometry.bodyBottom - geometry.BodyTop(page) - y;
    };
    for (const TypesetEntry& entry : entries) {
        if (y > 0) {
            y += geometry.lineHeight;
            if (entry.bottoms.back() > room()) {
                ++page;
                y = 0;
            }
        }
        // The paragraphs from `next` on are still to be placed, from `top` in the entry down.
        qreal top = 0;
        std::size_t next = 0;
        while (next < entry.bottoms.size()) {
            std::size_t last = next;
            while (last + 1 < entry.bottoms.size() && entry.bottoms[last + 1] - top <= room()) {
                ++last;
            }
            parts.push_back(PlacedPart{&entry, top, entry.bottoms[last], page, y});
            y += entry.bottoms[last] - top;
            top = entry.bottoms[last];
            next = last + 1;
            if (next < entry.bottoms.size()) {
                ++page;
                y = 0;
            }
        }
    }
    return parts;
}

QPen RulePen(const QPrinter& printer) {
    return QPen(Qt::black, kRuleWidth * printer.resolution() / 72);
}

// The header, the page number and, on the first page, the line for the student's name.
void PaintFrame(QPainter& painter, const QPrinter& printer, const PageGeometry& geometry, int page,
                int pageCount) {
    const qreal line = geometry.lineHeight;
    painter.setFont(geometry.font);
    painter.setPen(Qt::black);
    const QRectF header(0, 0, geometry.width, line);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(kProgramName));
    painter.drawText(header, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromLatin1(kTitle));
    painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter,
                     QDate::currentDate().toString(Qt::ISODate));
    const QRectF footer(0, geometry.height - line, geometry.width, line);
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter,
                     QString::fromLatin1(kPageNumber).arg(page + 1).arg(pageCount));
    if (page == 0) {
        const QRectF name(0, geometry.bodyTop, geometry.width, line);
        QRectF label;
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(kNameLabel),
                         &label);
        const qreal baseline = label.top() + QFontMetricsF(geometry.font, &printer).ascent();
        painter.setPen(RulePen(printer));
        painter.drawLine(QPointF(label.right() + line / 2, baseline),
                         QPointF(kNameLineEnd * geometry.width, baseline));
    }
    painter.setPen(RulePen(printer));
    painter.drawLine(QPointF(0, 1.5 * line), QPointF(geometry.width, 1.5 * line));
    const qreal footerRule = geometry.height - 1.5 * line;
    painter.drawLine(QPointF(0, footerRule), QPointF(geometry.width, footerRule));
}

void PaintPart(QPainter& painter, const PlacedPart& part, const PageGeometry& geometry) {
    painter.save();
    painter.translate(0, geometry.BodyTop(part.page) + part.y - part.top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, part.top, geometry.width, part.bottom - part.top);
    // Black on paper, whatever the colours of the screen.
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    part.entry->document->documentLayout()->draw(&painter, context);
    painter.restore();
}

// Whether the entries were printed: a painter that cannot begin on the printer, a page that
// cannot be begun and a printer left in error all mean they were not.
bool Printed(QPrinter& printer, const QList<QStringList>& entries, const QStringList& headings) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const PageGeometry geometry = GeometryOf(printer);
    std::vector<TypesetEntry> typeset;
    for (const QStringList& lines : entries) {
        typeset.push_back(Typeset(lines, headings.contains(lines.front()), geometry, &printer));
    }
    const std::vector<PlacedPart> parts = Paginate(typeset, geometry);
    // With nothing to print, the one page has its header and nothing else.
    const int pageCount = parts.empty() ? 1 : parts.back().page + 1;
    auto part = parts.begin();
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !printer.newPage()) {
            return false;
        }
        PaintFrame(painter, printer, geometry, page, pageCount);
        for (; part != parts.end() && part->page == page; ++part) {
            PaintPart(painter, *part, geometry);
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

class PrintModule : public QObject, public Printing {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HALVORIX_PRINTING_IID)
    Q_INTERFACES(halvorix::ui::Printing)

public:
    // A selected group's first line is printed as a heading when it is its entry's heading.
    PrintOutcome PrintWithDialog(const QList<QStringList>& entries,
                                 const QList<QStringList>& selection, const QString& caption,
                                 const QString& documentName, QWidget* parent) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(documentName);
        printer.setPageMargins(kMargins, QPageLayout::Millimeter);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(caption);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, !selection.isEmpty());
        if (dialog.exec() != QDialog::Accepted) {
            return PrintOutcome{PrintOutcome::Result::Cancelled, QString()};
        }
        QStringList headings;
        for (const QStringList& entry : entries) {
            headings << entry.front();
        }
        const bool printed = Printed(
            printer, printer.printRange() == QPrinter::Selection ? selection : entries, headings);
        return PrintOutcome{printed ? PrintOutcome::Result::Printed : PrintOutcome::Result::Failed,
                            printer.outputFileName()};
    }
};

} // namespace halvorix::ui

#include "print_module.moc"
