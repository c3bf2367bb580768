// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

class QFontMetrics;

namespace halvorix::ui {

// A label that shows a calculator's result. It keeps its designed place, font and colour and sizes
// itself to its text with its left edge kept. Where the whole text does not fit the room it has,
// up to its parent's inner edge and short of every control beside it, it shows the shortened form
// of ShortenedNumberText and carries the whole text as its tool tip. Its text, its accessible name
// (Qt names a label by its text), the accessibility event of a new result and its "Copy" menu item
// always use the whole text.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget* parent = nullptr);

    // Writes a result into the room the label has beside its neighbours.
    void ShowResult(const QString& text);
    // Writes a result into at most the given width.
    void ShowResult(const QString& text, int room);

    // What the label shows: the whole text, or its shortened form.
    QString shownText() const;
    // The width from the label's left edge to its parent's inner edge or to the nearest control
    // to its right on the same line, whichever comes first.
    int Room() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CopyWholeText() const;

    // Empty while the whole text is shown.
    QString m_shortened;
};

// A number text shortened to fit a width: "…" stands for the digits left out of the middle, and
// the sign, the leading digits and the whole exponent stay, so that "-3.62780992583817E-15"
// becomes "-3.627809…E-15" and never reads as another number. A text that fits is returned whole;
// one that cannot fit even with a single leading digit keeps that digit anyway.
QString ShortenedNumberText(const QString& text, const QFontMetrics& metrics, int width);

// The heart range's line, the low end, "to" and the high end, each after the other: the parts stay
// at their designed places while the numbers fit there, move right to keep the designed gaps when
// a number is wider, and the numbers are shortened only when the whole line cannot fit the panel.
class ResultLine {
public:
    ResultLine(ResultLabel* low, QLabel* joiner, ResultLabel* high);

    // The high end is written first, as the calculation gives it.
    void Show(const QString& lowText, const QString& highText);

private:
    ResultLabel* m_low;
    QLabel* m_joiner;
    ResultLabel* m_high;
    int m_joinerLeft;
    int m_highLeft;
    int m_gapBeforeJoiner;
    int m_gapAfterJoiner;
};

} // namespace halvorix::ui
