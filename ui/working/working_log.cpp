// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/working/working_log.h"

#include <utility>

namespace halvorix::ui {

qsizetype WorkingLog::Append(std::vector<std::string> lines) {
    m_entries.push_back(std::move(lines));
    const auto position = qsizetype(m_entries.size()) - 1;
    emit Appended(position);
    return m_firstNumber + position;
}

void WorkingLog::Clear() {
    m_firstNumber += qsizetype(m_entries.size());
    m_entries.clear();
    emit Cleared();
}

qsizetype WorkingLog::PositionOf(qsizetype number) const {
    const qsizetype position = number - m_firstNumber;
    return position >= 0 && position < qsizetype(m_entries.size()) ? position : -1;
}

} // namespace halvorix::ui
