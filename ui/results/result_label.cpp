// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/result_label.h"

#include "ui/shell/decimal_separator.h"
#include "ui/shell/guard.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolTip>

#include <algorithm>

namespace halvorix::ui {

namespace {

// The right-hand edge of the area inside a container's frame, in its own coordinates.
int InnerRightEdge(const QWidget* container) {
    if (const auto* group = qobject_cast<const QGroupBox*>(container)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return group->style()
                   ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents,
                                    group)
                   .right() +
               1;
    }
    return container->contentsRect().right() + 1;
}

bool SameLine(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The decimal separator the result texts of the label are written with: that of its locale, which
// the main window's calculations read theirs from.
QChar ResultSeparator(const QWidget* label) {
    return QChar::fromLatin1(DecimalSeparatorOf(label->locale()));
}

// A third of the way from one colour to the other: a text so drawn over the other stands back,
// and its letters still read clearly, in the designed colours and in any theme's.
QColor ThirdOfTheWay(const QColor& from, const QColor& to) {
    const auto channel = [](int from, int to) { return (2 * from + to) / 3; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// Assistive technology reads a label's description when it is told of the change.
void TellDescriptionChanged(QWidget* label) {
    QAccessibleEvent changed(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

ResultLabel::ResultLabel(QWidget* parent)
    : QLabel(parent), m_showWorking(new QAction(QStringLiteral("Show Working"), this)) {
    auto* copy = new QAction(QStringLiteral("Copy"), this);
    ConnectGuarded(copy, &QAction::triggered, this, [this] { CopyWholeText(); });
    addAction(copy);
    m_showWorking->setEnabled(false);
    ConnectGuarded(m_showWorking, &QAction::triggered, this,
                   [this] { emit WorkingAsked(*m_workingEntry); });
    addAction(m_showWorking);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ResultLabel::ShowResult(const QString& text) {
    ShowResult(text, Room());
}

// Only a text too wide for the room has its shown forms measured.
void ResultLabel::ShowResult(const QString& text, int room) {
    if (WidthAt(kUnstretched)(text) <= room) {
        ShowResult(text, text, kUnstretched);
        return;
    }
    const QChar separator = ResultSeparator(this);
    const auto narrowestWidthAt = [this, &text, separator](int stretch) {
        const TextWidth width = WidthAt(stretch);
        return width(ShownForms(text, separator, width).last());
    };
    const int stretch = StretchToFit(narrowestWidthAt, room);
    ShowResult(text, ShortenedNumberText(text, separator, WidthAt(stretch), room), stretch);
}

void ResultLabel::ShowResult(const QString& text, const QString& shown, int stretch) {
    const QString shownToolTip = toolTip();
    const bool wasEarlier = !m_lastEnding.isEmpty();
    // Qt tells assistive technology of the new name when the text changes.
    setText(text);
    m_form = ShownForm{text, shown, stretch};
    m_lastEnding.clear();
    ShowToolTip();
    FollowShownToolTip(shownToolTip);
    adjustSize();
    update();
    if (wasEarlier) {
        TellDescriptionChanged(this);
    }
}

void ResultLabel::KeepDesignedText() {
    m_designedText = text();
}

// A designed text is shown whole, as the form shows it.
void ResultLabel::ShowDesignedText() {
    ShowResult(m_designedText, m_designedText, kUnstretched);
    LoseWorkingEntry();
}

void ResultLabel::KeepWorkingEntry(qsizetype entry) {
    m_workingEntry = entry;
    m_showWorking->setEnabled(true);
}

void ResultLabel::LoseWorkingEntry() {
    m_workingEntry.reset();
    m_showWorking->setEnabled(false);
}

void ResultLabel::ShowAsEarlier(const QString& lastEnding) {
    if (text() == m_designedText) {
        return;
    }
    const QString shownToolTip = toolTip();
    m_lastEnding = lastEnding;
    ShowToolTip();
    FollowShownToolTip(shownToolTip);
    update();
    TellDescriptionChanged(this);
}

QString ResultLabel::shownText() const {
    return FormIsCurrent() ? m_form.shown : text();
}

int ResultLabel::shownStretch() const {
    return FormIsCurrent() ? m_form.stretch : kUnstretched;
}

QColor ResultLabel::shownColour() const {
    const QColor designed = palette().color(foregroundRole());
    return m_lastEnding.isEmpty() ? designed
                                  : ThirdOfTheWay(designed, palette().color(backgroundRole()));
}

QString ResultLabel::earlierNote() const {
    return m_lastEnding.isEmpty()
               ? QString()
               : QStringLiteral("from an earlier calculation: the last one ended with ") +
                     m_lastEnding;
}

int ResultLabel::Room() const {
    const QWidget* container = parentWidget();
    int rightEdge = InnerRightEdge(container);
    const QRect line = geometry();
    // The neighbours inside the same container, and the controls lying over it.
    QList<const QWidget*> neighbours;
    for (const QObject* child : container->children()) {
        if (child->isWidgetType() && child != this) {
            neighbours << static_cast<const QWidget*>(child);
        }
    }
    if (const QWidget* page = container->parentWidget()) {
        for (const QObject* child : page->children()) {
            if (child->isWidgetType() && child != container) {
                neighbours << static_cast<const QWidget*>(child);
            }
        }
    }
    for (const QWidget* neighbour : neighbours) {
        const QRect place(container->mapFrom(neighbour->parentWidget(), neighbour->pos()),
                          neighbour->size());
        if (!neighbour->isHidden() && SameLine(place, line) && place.left() > line.left()) {
            rightEdge = std::min(rightEdge, place.left());
        }
    }
    return rightEdge - line.left();
}

TextWidth ResultLabel::WidthAt(int stretch) const {
    // Measured as QLabel measures its plain text, so that the label is as wide as the room it was
    // given when the text it shows fits that room.
    constexpr int kAnyWidth = 2000;
    return [metrics = QFontMetrics(FontAt(stretch)),
            flags =
                int(QStyle::visualAlignment(layoutDirection(), alignment()))](const QString& text) {
        return metrics.boundingRect(0, 0, kAnyWidth, kAnyWidth, flags, text).width();
    };
}

QSize ResultLabel::sizeHint() const {
    const QSize whole = QLabel::sizeHint();
    if (ShowsTextAsIs()) {
        return whole;
    }
    const int margins = whole.width() - WidthAt(kUnstretched)(text());
    return QSize(margins + WidthAt(shownStretch())(shownText()), whole.height());
}

QSize ResultLabel::minimumSizeHint() const {
    return sizeHint();
}

// The tool tip, the whole text of a shortened form, does not show beside a text written by
// QLabel's own setters.
bool ResultLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !FormIsCurrent()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QLabel::event(event);
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    if (ShowsTextAsIs() && m_lastEnding.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(FontAt(shownStretch()));
    QPalette shown = palette();
    shown.setColor(foregroundRole(), shownColour());
    style()->drawItemText(&painter, contentsRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), shown,
                          isEnabled(), shownText(), foregroundRole());
}

// QLabel's setters are not virtual: a text written by them leaves the form of an older one
// behind, which must not show.
bool ResultLabel::FormIsCurrent() const {
    return m_form.whole == text();
}

bool ResultLabel::ShowsTextAsIs() const {
    return shownText() == text() && shownStretch() == kUnstretched;
}

QFont ResultLabel::FontAt(int stretch) const {
    QFont shown = font();
    if (stretch != kUnstretched) {
        shown.setStretch(stretch);
    }
    return shown;
}

void ResultLabel::ShowToolTip() {
    QStringList lines;
    if (shownText() != text()) {
        lines << text();
    }
    if (!m_lastEnding.isEmpty()) {
        lines << earlierNote();
    }
    setToolTip(lines.join(QLatin1Char('\n')));
}

// A tool tip shown for the label while the mouse stays on it shows the new one, or goes when
// there is none: the new result shows whole and is this calculation's.
void ResultLabel::FollowShownToolTip(const QString& shownToolTip) {
    const bool mouseOnLabel = rect().contains(mapFromGlobal(QCursor::pos()));
    if (shownToolTip.isEmpty() || !QToolTip::isVisible() || QToolTip::text() != shownToolTip ||
        !mouseOnLabel) {
        return;
    }
    if (toolTip().isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(QCursor::pos(), toolTip(), this);
    }
}

void ResultLabel::CopyWholeText() const {
    QGuiApplication::clipboard()->setText(text());
}

ResultLine::ResultLine(ResultLabel* low, QLabel* joiner, ResultLabel* high)
    : m_low(low), m_joiner(joiner), m_high(high), m_joinerLeft(joiner->x()), m_highLeft(high->x()),
      m_gapBeforeJoiner(joiner->x() - low->x() - low->sizeHint().width()),
      m_gapAfterJoiner(high->x() - joiner->x() - joiner->sizeHint().width()) {}

void ResultLine::Show(const QString& lowText, const QString& highText) {
    const int room = InnerRightEdge(m_low->parentWidget()) - m_low->x();
    const auto lineWidth = [this](int lowWidth, int highWidth) {
        return HighLeftAfter(lowWidth) + highWidth - m_low->x();
    };
    const QChar separator = ResultSeparator(m_low);
    const auto narrowestLineWidthAt = [&](int stretch) {
        const TextWidth width = m_low->WidthAt(stretch);
        return lineWidth(width(ShownForms(lowText, separator, width).last()),
                         width(ShownForms(highText, separator, width).last()));
    };
    const int stretch = StretchToFit(narrowestLineWidthAt, room);
    const auto [lowShown, highShown] =
        ShortenedNumberPair(lowText, highText, separator, m_low->WidthAt(stretch), lineWidth, room);
    m_high->ShowResult(highText, highShown, stretch);
    m_low->ShowResult(lowText, lowShown, stretch);
    m_joiner->move(JoinerLeftAfter(m_low->width()), m_joiner->y());
    m_high->move(HighLeftAfter(m_low->width()), m_high->y());
}

void ResultLine::Show(const QList<ResultLabel*>& labels, const QStringList& texts) {
    Show(texts[labels.indexOf(m_low)], texts[labels.indexOf(m_high)]);
}

int ResultLine::JoinerLeftAfter(int lowWidth) const {
    return std::max(m_joinerLeft, m_low->x() + lowWidth + m_gapBeforeJoiner);
}

int ResultLine::HighLeftAfter(int lowWidth) const {
    return std::max(m_highLeft,
                    JoinerLeftAfter(lowWidth) + m_joiner->sizeHint().width() + m_gapAfterJoiner);
}

} // namespace halvorix::ui
