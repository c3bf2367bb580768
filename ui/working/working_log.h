// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <string>
#include <vector>

namespace halvorix::ui {

// The working of every calculation of this run, oldest first, until the student clears it: each
// entry the lines the calculation core wrote for one calculation (its heading, the inputs as
// read, the steps, the results or the failure). Each entry has a number that stays its own for
// the whole run, also after "Clear", so that a result can find its entry again, or know that it
// has gone. Plain data: it holds no window.
class WorkingLog : public QObject {
    Q_OBJECT

public:
    // Adds the entry after the others and returns its number.
    qsizetype Append(std::vector<std::string> lines);
    void Clear();

    // The entries held now, oldest first.
    const std::vector<std::vector<std::string>>& entries() const { return m_entries; }
    // Where the entry with the number stands among them, or -1 once it has been cleared.
    qsizetype PositionOf(qsizetype number) const;

signals:
    void Appended(qsizetype position);
    void Cleared();

private:
    std::vector<std::vector<std::string>> m_entries;
    // The number of the first entry held: the count of entries cleared before it.
    qsizetype m_firstNumber = 0;
};

} // namespace halvorix::ui
