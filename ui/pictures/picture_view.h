// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace halvorix::ui {

// One of the program's pictures, named by its form ("SmallLogo", "LargeLogo" or
// "DonationBackdrop") and drawn unscaled at the alignment the form gives it, as a label shows a
// picture. It paints itself: each paint takes the picture at the device pixel ratio of the screen
// it is on (drawn once at each ratio and then kept), so a picture costs nothing until it is first
// painted, and one moved to a screen of another ratio is drawn anew for it.
class PictureView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

public:
    explicit PictureView(QWidget* parent = nullptr);

    QString picture() const { return m_picture; }
    void setPicture(const QString& name);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // The picture as it is painted at the widget's device pixel ratio; null for a name the
    // program has no drawing of.
    QPixmap shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
    // A label's alignment, until the form gives its own.
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace halvorix::ui
