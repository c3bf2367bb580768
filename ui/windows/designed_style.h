// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace halvorix::ui {

// The desktop's own style, except where the designed forms expect their controls' parts elsewhere:
// - a notebook has a row of compact tabs along the top, and each page's client area lies 4 pixels
//   in from the sides and 24 pixels down from the top, reaching to the bottom edge;
// - a group box shows its caption in its top border, the frame's top line running through the
//   middle of the caption's line, so that controls placed 16 pixels down lie inside the frame.
// It also reads the icon of a menu bar's extension button, the button that appears only when the
// menus do not fit, when the button is first drawn rather than when the menu bar is made: reading
// one of Qt's own icon files makes Qt load every image-format plugin installed.
class DesignedStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace halvorix::ui
