// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/enter_computes.h"

#include "ui/windows/designed_form.h"

#include <QAbstractButton>
#include <QEvent>
#include <QWidget>

namespace halvorix::ui {

EnterComputes::EnterComputes(std::span<const EnterTarget> targets, QObject* parent)
    : QObject(parent) {
    for (const EnterTarget& target : targets) {
        m_buttons.insert(target.box, target.button);
        target.box->installEventFilter(this);
    }
}

bool EnterComputes::eventFilter(QObject* watched, QEvent* event) {
    if (!IsEnterKey(event)) {
        return QObject::eventFilter(watched, event);
    }
    m_buttons.value(watched)->click();
    // A message box of the calculation has no owner window, so nothing else makes the box's
    // window active again when it closes.
    auto* box = static_cast<QWidget*>(watched);
    box->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace halvorix::ui
