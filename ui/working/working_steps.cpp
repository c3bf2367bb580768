// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/working/working_steps.h"

#include "core/spoken_text.h"
#include "ui/shell/guard.h"
#include "ui/working/working_log.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <string>

namespace halvorix::ui {

namespace {

// The style of the list that a step is drawn in.
const QStyle* StyleOf(const QStyleOptionViewItem& option) {
    return option.widget != nullptr ? option.widget->style() : QApplication::style();
}

// The space between a step's text and the edges of its row, as Qt's item views leave it.
QMargins TextMargins(const QStyleOptionViewItem& option) {
    const int side =
        StyleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
    return QMargins(side, 1, side, 1);
}

// The width a step's text may take: the list's, less the margins.
qreal TextWidth(const QStyleOptionViewItem& option) {
    const auto* list = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = list != nullptr ? list->viewport()->width() : option.rect.width();
    const QMargins margins = TextMargins(option);
    return std::max(1, width - margins.left() - margins.right());
}

// The gap above the heading of an entry after the first: one blank line of the list's font.
int GapAbove(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto* model = qobject_cast<const WorkingStepsModel*>(index.model());
    return model != nullptr && model->HasGapAbove(index.row())
               ? QFontMetrics(option.widget != nullptr ? option.widget->font() : option.font)
                     .lineSpacing()
               : 0;
}

} // namespace

WorkingStepsModel::WorkingStepsModel(const WorkingLog& log, QObject* parent)
    : QAbstractListModel(parent), m_log(log) {
    int row = 0;
    for (const std::vector<std::string>& entry : m_log.entries()) {
        m_headingRows.push_back(row);
        row += int(entry.size());
    }
    ConnectGuarded(&m_log, &WorkingLog::Appended, this, &WorkingStepsModel::Append);
    ConnectGuarded(&m_log, &WorkingLog::Cleared, this, &WorkingStepsModel::Clear);
}

int WorkingStepsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || m_headingRows.empty()) {
        return 0;
    }
    return m_headingRows.back() + int(m_log.entries()[m_headingRows.size() - 1].size());
}

QVariant WorkingStepsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        return Line(index.row());
    case Qt::AccessibleTextRole:
        return QString::fromStdString(SpokenText(Line(index.row()).toStdString()));
    case Qt::FontRole:
        if (std::ranges::binary_search(m_headingRows, index.row())) {
            QFont heading;
            heading.setBold(true);
            return heading;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

int WorkingStepsModel::HeadingRow(qsizetype position) const {
    return m_headingRows[std::size_t(position)];
}

qsizetype WorkingStepsModel::EntryOf(int row) const {
    return std::ranges::upper_bound(m_headingRows, row) - m_headingRows.begin() - 1;
}

bool WorkingStepsModel::HasGapAbove(int row) const {
    return row > 0 && std::ranges::binary_search(m_headingRows, row);
}

QList<QStringList> WorkingStepsModel::LinesByEntry(const std::vector<int>& rows) const {
    QList<QStringList> entries;
    qsizetype lastEntry = -1;
    for (const int row : rows) {
        const qsizetype entry = EntryOf(row);
        if (entry != lastEntry) {
            entries.append(QStringList());
            lastEntry = entry;
        }
        entries.back() << Line(row);
    }
    return entries;
}

void WorkingStepsModel::Append(qsizetype position) {
    const int first = rowCount();
    const int count = int(m_log.entries()[std::size_t(position)].size());
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_headingRows.push_back(first);
    endInsertRows();
}

void WorkingStepsModel::Clear() {
    beginResetModel();
    m_headingRows.clear();
    endResetModel();
}

QString WorkingStepsModel::Line(int row) const {
    const qsizetype entry = EntryOf(row);
    return QString::fromStdString(
        m_log.entries()[std::size_t(entry)][std::size_t(row - m_headingRows[std::size_t(entry)])]);
}

qreal LayOutStep(QTextLayout& layout, qreal width) {
    const qreal indent = HangingIndent(layout);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    const qreal leading = QFontMetricsF(layout.font()).leading();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const qreal x = line.lineNumber() == 0 ? 0 : indent;
        line.setLineWidth(std::max(qreal(1), width - x));
        line.setPosition(QPointF(x, height));
        height += line.height() + leading;
    }
    layout.endLayout();
    return height - leading;
}

// Two wide letters: clearly in from the first line, and little of a narrow window lost.
qreal HangingIndent(const QTextLayout& layout) {
    return 2 * QFontMetricsF(layout.font()).horizontalAdvance(QLatin1Char('M'));
}

void WorkingStepDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem step = option;
    initStyleOption(&step, index);
    step.rect.setTop(step.rect.top() + GapAbove(option, index));
    QTextLayout layout(step.text, step.font);
    // The style draws the row's background, selection and focus; the text is drawn here.
    step.text.clear();
    StyleOf(option)->drawControl(QStyle::CE_ItemViewItem, &step, painter, option.widget);
    LayOutStep(layout, TextWidth(option));
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const QPalette::ColorRole role =
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setPen(option.palette.color(group, role));
    const QMargins margins = TextMargins(option);
    layout.draw(painter, step.rect.topLeft() + QPoint(margins.left(), margins.top()));
    painter->restore();
}

QSize WorkingStepDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QStyleOptionViewItem step = option;
    initStyleOption(&step, index);
    QTextLayout layout(step.text, step.font);
    const qreal width = TextWidth(option);
    const qreal height = LayOutStep(layout, width);
    const QMargins margins = TextMargins(option);
    return QSize(int(width), GapAbove(option, index) + int(std::ceil(height)) + margins.top() +
                                 margins.bottom());
}

WorkingStepList::WorkingStepList(QWidget* parent) : QListView(parent) {
    setItemDelegate(new WorkingStepDelegate(this));
}

void WorkingStepList::setPlaceholderText(const QString& text) {
    m_placeholderText = text;
    viewport()->update();
}

std::vector<int> WorkingStepList::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    std::ranges::sort(rows);
    return rows;
}

// The placeholder as a text box shows it: greyed, at the top left, while there is no step.
void WorkingStepList::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (model() == nullptr || model()->rowCount() > 0 || m_placeholderText.isEmpty()) {
        return;
    }
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QMargins margins = TextMargins(option);
    painter.drawText(viewport()->rect().marginsRemoved(margins),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_placeholderText);
}

} // namespace halvorix::ui
