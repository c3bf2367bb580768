// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/result_label.h"

#include "ui/guard.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <limits>

namespace halvorix::ui {

namespace {

// Shows number results in labels that give up digits before they run into what stands beside them.
// The QLabel always holds the whole text, while m_shortened holds a cut form or nothing, and both
// the size hint and the painting switch on it. A single label measures its room from the geometry
// of the widgets around it. ResultLine instead shares one line's width between two labels and then
// shifts the parts to follow the sizes they took.
constexpr char16_t kEllipsis = u'\u2026';
// The letter that starts the exponent of a number text.
constexpr char16_t kExponentLetter = u'E';
// A dynamic property of the form data: the label may run under the controls to its right, as the
// step result does under its "Calculate" button.
constexpr char kRunsUnderNeighboursProperty[] = "runsUnderNeighbours";

// The right-hand edge of the area inside a container's frame, in its own coordinates.
int InnerRightEdge(const QWidget* container) {
    // The style decides where a group box's contents lie. QRect::right() is the last column
    // inside, so 1 is added: contents at x 3 and 100 wide end at 102 and give 103.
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

// Both ends count: rows 10 to 29 and 29 to 48 share a line, rows 10 to 29 and 30 to 49 do not.
bool SameLine(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {
    auto* copy = new QAction(QStringLiteral("Copy"), this);
    connect(copy, &QAction::triggered, this, [this] { RunGuarded([this] { CopyWholeText(); }); });
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ResultLabel::ShowResult(const QString& text) {
    const bool runsUnder = property(kRunsUnderNeighboursProperty).toBool();
    // With the largest int as its room any text fits, so a label with the property is not
    // shortened; without the property toBool() gives false and the neighbours set the limit.
    ShowResult(text, runsUnder ? std::numeric_limits<int>::max() : Room());
}

void ResultLabel::ShowResult(const QString& text, int room) {
    // Qt tells assistive technology of the new name when the text changes.
    setText(text);
    const QString shown = ShortenedNumberText(text, fontMetrics(), room);
    m_shortened = shown == text ? QString() : shown;
    setToolTip(m_shortened.isEmpty() ? QString() : text);
    // adjustSize() takes its size from sizeHint(), which reads m_shortened, so the form must be
    // settled before this call.
    adjustSize();
    update();
}

QString ResultLabel::shownText() const {
    return m_shortened.isEmpty() ? text() : m_shortened;
}

// Needs a parent widget. All places are compared in the parent's coordinates: with the label at
// 10, the inner edge at 300 and a button at 200, the room is 190.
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
        // isHidden() is false for a neighbour that only waits for its window to be shown, so it
        // limits the room even then.
        if (!neighbour->isHidden() && SameLine(place, line) && place.left() > line.left()) {
            rightEdge = std::min(rightEdge, place.left());
        }
    }
    return rightEdge - line.left();
}

QSize ResultLabel::sizeHint() const {
    const QSize whole = QLabel::sizeHint();
    if (m_shortened.isEmpty()) {
        return whole;
    }
    const QFontMetrics metrics = fontMetrics();
    // Taking off only the difference of the two text widths keeps the label's margins: a hint of
    // 204 for a text of 200 becomes 124 when the shortened form is 120 wide.
    const int saved = metrics.horizontalAdvance(text()) - metrics.horizontalAdvance(m_shortened);
    return QSize(whole.width() - saved, whole.height());
}

QSize ResultLabel::minimumSizeHint() const {
    return sizeHint();
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    if (m_shortened.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // QLabel would paint its whole text here, so the style draws the shortened one with the
    // label's own alignment, palette and enabled state.
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), m_shortened, foregroundRole());
}

void ResultLabel::CopyWholeText() const {
    QGuiApplication::clipboard()->setText(text());
}

QString ShortenedNumberText(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) {
        return text;
    }
    const qsizetype exponentAt = text.indexOf(kExponentLetter);
    const QString exponent = exponentAt < 0 ? QString() : text.mid(exponentAt);
    const QString mantissa = exponentAt < 0 ? text : text.left(exponentAt);
    // A length, not an index: the sign, if there is one, and one digit.
    const qsizetype firstDigit = mantissa.startsWith(u'-') ? 2 : 1;
    const QString ellipsis(kEllipsis);
    // Each candidate ends on a digit, never on the decimal separator.
    for (qsizetype kept = mantissa.size() - 1; kept > firstDigit; --kept) {
        if (!mantissa[kept - 1].isDigit()) {
            continue;
        }
        const QString candidate = mantissa.left(kept) + ellipsis + exponent;
        if (metrics.horizontalAdvance(candidate) <= width) {
            return candidate;
        }
    }
    return mantissa.left(firstDigit) + ellipsis + exponent;
}

// Takes the current positions as the designed ones, so it must be built before any part has moved.
// With the low label at 10 and 40 wide, right() is 49, and a joiner at 55 gives a gap of 5. The
// widgets are not owned and must outlive this object.
ResultLine::ResultLine(ResultLabel* low, QLabel* joiner, ResultLabel* high)
    : m_low(low), m_joiner(joiner), m_high(high), m_joinerLeft(joiner->x()), m_highLeft(high->x()),
      m_gapBeforeJoiner(joiner->x() - low->geometry().right() - 1),
      m_gapAfterJoiner(high->x() - joiner->geometry().right() - 1) {}

void ResultLine::Show(const QString& lowText, const QString& highText) {
    // The low label's font measures both numbers, so the sharing relies on the two labels having
    // the same font.
    const QFontMetrics metrics = m_low->fontMetrics();
    const int lowWidth = metrics.horizontalAdvance(lowText);
    const int highWidth = metrics.horizontalAdvance(highText);
    const auto joinerLeftAfter = [this](int lowRight) {
        return std::max(m_joinerLeft, lowRight + m_gapBeforeJoiner);
    };
    const auto highLeftAfter = [this](int joinerLeft) {
        return std::max(m_highLeft, joinerLeft + m_joiner->width() + m_gapAfterJoiner);
    };
    const int lineRight = InnerRightEdge(m_low->parentWidget());
    // A room equal to a text's own width still counts as fitting, so both numbers stay whole
    // unless the line overflows.
    int lowRoom = lowWidth;
    int highRoom = highWidth;
    if (highLeftAfter(joinerLeftAfter(m_low->x() + lowWidth)) + highWidth > lineRight) {
        // Each number gets half the room left by "to" and the gaps, or what the other spares.
        const int room =
            lineRight - m_low->x() - m_gapBeforeJoiner - m_joiner->width() - m_gapAfterJoiner;
        const int half = room / 2;
        // With a room of 200, widths 150 and 60 get 140 and 60, and widths 60 and 170 get 60 and
        // 140. Two numbers of 150 in a room of 201 get 101 and 100.
        lowRoom = highWidth < half ? room - highWidth : std::min(lowWidth, room - half);
        highRoom = room - std::min(lowWidth, lowRoom);
    }
    // The room is passed in because Room() would stop the low label at the joiner, which has yet
    // to move.
    m_high->ShowResult(highText, highRoom);
    m_low->ShowResult(lowText, lowRoom);
    // Reads the width the low label has just taken, and the next line reads the joiner's new
    // place, so this order must stay.
    m_joiner->move(joinerLeftAfter(m_low->geometry().right() + 1), m_joiner->y());
    m_high->move(highLeftAfter(m_joiner->x()), m_high->y());
}

} // namespace halvorix::ui
