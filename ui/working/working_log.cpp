// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/working/working_log.h"

#include <utility>

namespace halvorix::ui {

qsizetype WorkingLog::Append(WorkingEntry entry) {
    m_entries.append(std::move(entry));
    const qsizetype position = m_entries.size() - 1;
    emit Appended(position);
    return m_firstNumber + position;
}

void WorkingLog::Clear() {
    m_firstNumber += m_entries.size();
    m_entries.clear();
    emit Cleared();
}

qsizetype WorkingLog::PositionOf(qsizetype number) const {
    const qsizetype position = number - m_firstNumber;
    return position >= 0 && position < m_entries.size() ? position : -1;
}

QStringList EntryLines(const WorkingEntry& entry) {
    return QStringList{entry.heading} + entry.lines;
}

QStringList WorkingLines(const QList<WorkingEntry>& entries) {
    QStringList lines;
    for (const WorkingEntry& entry : entries) {
        if (!lines.isEmpty()) {
            lines << QString();
        }
        lines << EntryLines(entry);
    }
    return lines;
}

qsizetype FirstLineOf(const QList<WorkingEntry>& entries, qsizetype position) {
    qsizetype line = 0;
    for (qsizetype before = 0; before < position; ++before) {
        // Its heading, its lines and the blank line after it.
        line += 1 + entries[before].lines.size() + 1;
    }
    return line;
}

} // namespace halvorix::ui
