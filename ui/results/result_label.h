// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/results/shortened_number.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;

namespace halvorix::ui {

// A label that shows a calculator's result. It keeps its designed place, font and colour and sizes
// itself to its text with its left edge kept. Where the whole text does not fit the room it has,
// up to its parent's inner edge and short of every control beside it, it shows the widest of the
// text's shown forms that fits (ShownForms) and carries the whole text as its tool tip; where not
// even the narrowest form fits, that form is drawn in a font narrowed just enough. Its text, its
// accessible name (Qt names a label by its text), the accessibility event of a new result and its
// "Copy" menu item always use the whole text. A shown tool tip follows a new result. The shown
// form belongs to the text it was made for: a text written by QLabel's own setters shows as it is.
// Beside "Copy" its menu has "Show Working", which asks for the working of the result it shows;
// it is off while the label has no result, and once that working has been cleared. A result that
// no longer belongs to the boxes beside it, since a later calculation of its group ended with a
// box, shows that until the next result: it is drawn dimmed, and its tool tip and accessible
// description say that it comes from an earlier calculation and how the last one ended.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget* parent = nullptr);

    // Writes a result into the room the label has beside its neighbours.
    void ShowResult(const QString& text);
    // Writes a result into at most the given width.
    void ShowResult(const QString& text, int room);
    // Writes a result shown in one of its shown forms, drawn at the font stretch.
    void ShowResult(const QString& text, const QString& shown, int stretch);

    // Keeps the text the form gave the label, to show again when there is no result.
    void KeepDesignedText();
    // Shows the designed text again, as before the first result; there is no working to show.
    void ShowDesignedText();
    // The number of the working's entry of the result the label shows now.
    void KeepWorkingEntry(qsizetype entry);
    // The working of the result shown has been cleared: there is none to show.
    void LoseWorkingEntry();
    // A calculation of the label's group ended with the box of the text, so the result it shows,
    // if any, comes from an earlier one. The designed text is no result and stays as it is.
    void ShowAsEarlier(const QString& lastEnding);

    // What the label shows: the whole text, or a shortened form of it.
    QString shownText() const;
    // The stretch of the font the label draws with, in percent: 100 unless it is narrowed.
    int shownStretch() const;
    // The colour the label draws its text in: that of its palette, or for a result from an
    // earlier calculation that colour a third of the way to its background.
    QColor shownColour() const;
    // What the label says of a result from an earlier calculation ("from an earlier calculation:
    // the last one ended with Floating point overflow."), or an empty text for any other.
    QString earlierNote() const;
    // The width from the label's left edge to its parent's inner edge or to the nearest control
    // to its right on the same line, whichever comes first.
    int Room() const;
    // How wide the label makes itself for a text drawn at a font stretch.
    TextWidth WidthAt(int stretch) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // "Show Working" was chosen: the entry of the result shown.
    void WorkingAsked(qsizetype entry);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // How a result is shown: the text, the form it is shown in and the font stretch.
    struct ShownForm {
        QString whole;
        QString shown;
        int stretch = kUnstretched;
    };

    // Whether the shown form was made for the text the label holds.
    bool FormIsCurrent() const;
    bool ShowsTextAsIs() const;
    QFont FontAt(int stretch) const;
    // The tool tip: the whole text of a shortened form, then the note of an earlier result.
    void ShowToolTip();
    void FollowShownToolTip(const QString& shownToolTip);
    void CopyWholeText() const;

    ShownForm m_form;
    QString m_designedText;
    // The text of the box that the last calculation of the group ended with, while the label shows
    // a result from an earlier one; empty otherwise.
    QString m_lastEnding;
    QAction* m_showWorking;
    std::optional<qsizetype> m_workingEntry;
};

// The heart range's line, the low end, "to" and the high end, each after the other. The parts
// stand at their designed places and move only right, where a wider number needs it, to keep at
// least the designed gaps between them. The two numbers share the room to the panel's inner edge
// in the shown forms that together show the most digits, narrowed together when not even their
// narrowest forms fit.
class ResultLine {
public:
    ResultLine(ResultLabel* low, QLabel* joiner, ResultLabel* high);

    // The high end is written first, as the calculation gives it.
    void Show(const QString& lowText, const QString& highText);
    // The texts of the labels, in the labels' order, whatever it is: each end shows its own.
    void Show(const QList<ResultLabel*>& labels, const QStringList& texts);

private:
    // Where "to" and the high end stand after a low end of the width.
    int JoinerLeftAfter(int lowWidth) const;
    int HighLeftAfter(int lowWidth) const;

    ResultLabel* m_low;
    QLabel* m_joiner;
    ResultLabel* m_high;
    int m_joinerLeft;
    int m_highLeft;
    // Between the parts as they stand at their designed places, each sized to its designed text.
    int m_gapBeforeJoiner;
    int m_gapAfterJoiner;
};

} // namespace halvorix::ui
