// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>

#include <span>

class QAbstractButton;
class QWidget;

namespace halvorix::ui {

// A box or drop-down list of a calculator group and the group's button.
struct EnterTarget {
    QWidget* box;
    QAbstractButton* button;
};

// Enter or keypad Enter in a box of a calculator group runs the group's button, as a click does,
// and leaves the keyboard focus in the box, also after any message box the calculation showed,
// so that the student can correct the box and press Enter again.
class EnterComputes : public QObject {
    Q_OBJECT

public:
    EnterComputes(std::span<const EnterTarget> targets, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QObject*, QAbstractButton*> m_buttons;
};

} // namespace halvorix::ui
