// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace halvorix::ui {

// The working of one calculation: a heading naming the page and the group, and the lines the
// calculation core wrote for it (the inputs as read, the steps, the results or the failure).
struct WorkingEntry {
    QString heading;
    QStringList lines;
};

// The working of every calculation of this run, oldest first, until the student clears it. Each
// entry has a number that stays its own for the whole run, also after "Clear", so that a result
// can find its entry again, or know that it has gone. Plain data: it holds no window.
class WorkingLog : public QObject {
    Q_OBJECT

public:
    // Adds the entry after the others and returns its number.
    qsizetype Append(WorkingEntry entry);
    void Clear();

    // The entries held now, oldest first.
    const QList<WorkingEntry>& entries() const { return m_entries; }
    // Where the entry with the number stands among them, or -1 once it has been cleared.
    qsizetype PositionOf(qsizetype number) const;

signals:
    void Appended(qsizetype position);
    void Cleared();

private:
    QList<WorkingEntry> m_entries;
    // The number of the first entry held: the count of entries cleared before it.
    qsizetype m_firstNumber = 0;
};

// An entry as it is read: its heading, then its lines.
QStringList EntryLines(const WorkingEntry& entry);

// The lines of the entries as the window shows them, Copy copies and Save writes them: each
// entry's lines, a blank line between two entries.
QStringList WorkingLines(const QList<WorkingEntry>& entries);

// The line of WorkingLines on which the entry at the position begins.
qsizetype FirstLineOf(const QList<WorkingEntry>& entries, qsizetype position);

} // namespace halvorix::ui
