#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

// The program's pictures, drawn in code so that the program needs no image files.
namespace halvorix::art {

// The blue of every page backdrop and of the donation window.
QColor PageBlue();

// 32 x 32: a red B, initial of Brenvale, on a round blue field; stands for the program in the
// task bar.
QIcon ApplicationIcon();

// The drawing of ApplicationIcon(), scaled into any square, with the painter's own render hints
// (the 32 x 32 icon is drawn unsmoothed, within its palette). The icons installed for the
// desktop's menus and docks are drawn by this at every size they need.
void PaintApplicationIcon(QPainter& painter, const QRectF& bounds);

// 16 x 16: a red B with a dark-red edge on a transparent ground; the title bar of the main window
// and of the donation window.
QIcon TitleBarIcon();

// 96 x 25: BRENVALE in orange block capitals with a pale outline, for the logo strips.
QPixmap SmallLogo();

// 274 x 61: BRENVALE in orange capitals outlined in white on page blue, for the Welcome page.
QPixmap LargeLogo();

// 180 x 180 on white: the triangle with its labels "Angle A", "Side B" and "Side C".
QPixmap TriangleDiagram();

// 689 x 300 in page blue: the donation window's backdrop.
QPixmap DonationBackdrop();

} // namespace halvorix::art
