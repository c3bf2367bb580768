// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTimer>

#include <string_view>

namespace halvorix::ui {

// Where the hint goes, in the page's coordinates: under the result, within the page's width, and
// under each control of the page it would otherwise cover.
QPoint HintPlace(const QRect& result, const QSize& hint, const QRect& page,
                 const QList<QRect>& controls);

// A hint beside a triangle result that its angle was read in radians. It is neither a window nor
// a message box and takes no focus and no click: it lies over the main window's client area
// until the next click anywhere in the program, the next calculation, a change of unit or Esc,
// until its page is left, or for a few seconds. While it shows, the result's accessible
// description carries it as well, and assistive technology meets the hint itself as a
// notification. Each page shows it once in a run.
class DegreesHint : public QLabel {
    Q_OBJECT

public:
    explicit DegreesHint(QWidget* clientArea);

    // Shows the hint beside the result for an angle text of the page, read with the decimal
    // separator given as the triangle calculators read it (a single real), that is beyond any
    // triangle in radians, unless the page has shown it already. The rule and the text are the
    // core's, which the working says as well.
    void Offer(QWidget* page, std::string_view angleText, char decimalSeparator, QWidget* result);
    // Takes the hint away, and gives the result its own description back.
    void Dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowBeside(QWidget* page, QWidget* result, const QString& text);

    QTimer m_timer;
    QSet<const QWidget*> m_hintedPages;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_result;
    QString m_resultDescription;
};

} // namespace halvorix::ui
