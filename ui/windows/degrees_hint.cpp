// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/degrees_hint.h"

#include "core/figure_checks.h"
#include "core/number_text.h"
#include "ui/shell/guard.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

namespace halvorix::ui {

namespace {

// Wide enough for the hint in three lines, narrow enough to fit beside any result of a page.
constexpr int kHintWidth = 200;
// The room left between the hint and what it stands under, and from the page's edges.
constexpr int kGap = 4;
// Long enough to read the hint twice.
constexpr int kShowMilliseconds = 8000;

// The controls a page shows: the widgets without widgets of their own, which leaves out the
// page's backdrop, its panels and its group boxes. Their places are in the page's coordinates.
QList<QRect> ShownControls(const QWidget* page) {
    QList<QRect> controls;
    for (const QWidget* widget : page->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->findChild<QWidget*>() == nullptr) {
            controls << QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
        }
    }
    return controls;
}

} // namespace

QPoint HintPlace(const QRect& result, const QSize& hint, const QRect& page,
                 const QList<QRect>& controls) {
    QRect place(QPoint(result.left(), result.bottom() + 1 + kGap), hint);
    const QRect within = page.adjusted(kGap, kGap, -kGap, -kGap);
    if (place.right() > within.right()) {
        place.moveRight(within.right());
    }
    if (place.left() < within.left()) {
        place.moveLeft(within.left());
    }
    // Each move goes down past one control, which it then cannot cover again.
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& control : controls) {
            if (control.intersects(place)) {
                place.moveTop(control.bottom() + 1 + kGap);
                moved = true;
            }
        }
    }
    return place.topLeft();
}

DegreesHint::DegreesHint(QWidget* clientArea) : QLabel(clientArea) {
    setObjectName(QStringLiteral("DegreesHint"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Box);
    setMargin(kGap);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    hide();
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShowMilliseconds);
    ConnectGuarded(&m_timer, &QTimer::timeout, this, &DegreesHint::Dismiss);
}

void DegreesHint::Offer(QWidget* page, std::string_view angleText, char decimalSeparator,
                        QWidget* result) {
    if (m_hintedPages.contains(page)) {
        return;
    }
    const float angle = ReadSingle(angleText, decimalSeparator);
    if (!BeyondAnyTriangle(angle)) {
        return;
    }
    m_hintedPages.insert(page);
    ShowBeside(page, result, QString::fromStdString(DegreesHintText(angle, decimalSeparator)));
}

void DegreesHint::ShowBeside(QWidget* page, QWidget* result, const QString& text) {
    setText(text);
    setAccessibleName(text);
    resize(kHintWidth, heightForWidth(kHintWidth));
    const QRect resultPlace(result->mapTo(page, QPoint(0, 0)), result->size());
    const QPoint place = HintPlace(resultPlace, size(), page->rect(), ShownControls(page));
    move(page->mapTo(parentWidget(), place));
    m_page = page;
    m_result = result;
    m_resultDescription = result->accessibleDescription();
    result->setAccessibleDescription(m_resultDescription + QStringLiteral(". ") + text);
    raise();
    show();
    QCoreApplication::instance()->installEventFilter(this);
    m_timer.start();
}

bool DegreesHint::eventFilter(QObject* watched, QEvent* event) {
    const bool click =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (click || escape || (watched == m_page && event->type() == QEvent::Hide)) {
        Dismiss();
    }
    return QLabel::eventFilter(watched, event);
}

void DegreesHint::Dismiss() {
    QCoreApplication::instance()->removeEventFilter(this);
    m_timer.stop();
    hide();
    if (m_result != nullptr) {
        m_result->setAccessibleDescription(m_resultDescription);
    }
    m_page = nullptr;
    m_result = nullptr;
}

} // namespace halvorix::ui
