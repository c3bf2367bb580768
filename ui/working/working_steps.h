// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include <cstddef>
#include <vector>

class QTextLayout;

namespace halvorix::ui {

class WorkingLog;

// The working as a list of steps, one row for each line the core wrote, entry after entry, with
// no row for the blank line between two entries: a screen reader moves from step to step, and a
// blank step would be one more stop that says nothing. A row's text is its line; its accessible
// name is the line's spoken form; a heading is bold.
class WorkingStepsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit WorkingStepsModel(const WorkingLog& log, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The row of the heading of the entry at the position in the log.
    int HeadingRow(qsizetype position) const;
    // The position in the log of the entry that the row belongs to.
    qsizetype EntryOf(int row) const;
    // Whether the row is the heading of an entry after the first: a blank gap stands above it.
    bool HasGapAbove(int row) const;

    // The lines of the rows, given in ascending order, grouped by the entry they belong to.
    QList<QStringList> LinesByEntry(const std::vector<int>& rows) const;

private:
    void Append(qsizetype position);
    void Clear();
    QString Line(int row) const;

    const WorkingLog& m_log;
    // The row of each entry's heading, oldest first.
    std::vector<int> m_headingRows;
};

// Lays the text of a step out in lines as wide as the width: a step that wraps stays one step,
// its wrapped lines indented under its first line by the hanging indent, as on paper. Gives the
// height the lines take.
qreal LayOutStep(QTextLayout& layout, qreal width);
// How far a wrapped step's later lines stand in from its first, for the layout's font.
qreal HangingIndent(const QTextLayout& layout);

// Draws a step as LayOutStep lays it out, as wide as the list, with a blank line's gap above
// the heading of every entry after the first.
class WorkingStepDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The list of the working's steps: read-only, its steps selected by the mouse or the keyboard
// as lines are in a text; with no step it says what will come there.
class WorkingStepList : public QListView {
    Q_OBJECT
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)

public:
    explicit WorkingStepList(QWidget* parent = nullptr);

    QString placeholderText() const { return m_placeholderText; }
    void setPlaceholderText(const QString& text);

    // The rows of the selected steps, in their order.
    std::vector<int> SelectedRows() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_placeholderText;
};

} // namespace halvorix::ui
