// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <span>

class QPainter;

// The program's pictures, drawn in code so that the program needs no image files. Each is drawn
// at the device pixel ratio it is asked for (1, 1.25, 1.5, 2, ...): its size in device-independent
// pixels stays as designed, and on a scaled screen it is as sharp as at 100 %. The pictures a start
// shows are drawn by this same code at build time as well (StartPicture).
namespace halvorix::art {

// The blue of every page backdrop and of the donation window.
QColor PageBlue();

// A picture of the designed size at the device pixel ratio, filled with the ground: it has that
// many more pixels, and a painter on it still works in the designed coordinates.
QImage Canvas(QSize size, const QColor& ground, qreal devicePixelRatio);

// Paints the application icon, a red B, initial of Brenvale, on a round blue field, into the square
// from the painter's origin with the given side. Its design is 32 x 32 in the 16-colour palette;
// at that size it is drawn without antialiasing, at any other size smoothly. Any paint device
// serves: an image, a printer, an SVG generator.
void PaintApplicationIcon(QPainter& painter, int side);

// The application icon: stands for the program in the task bar. It reports its designed size,
// 32 x 32, and is drawn by PaintApplicationIcon at whatever size and ratio it is asked for; a
// start picture, drawn at build time for the usual ratios.
QIcon ApplicationIcon();

// 16 x 16: a red B with a dark-red edge on a transparent ground; the title bar of the main window
// and of the donation window. Drawn at whatever size and ratio it is asked for; a start picture,
// drawn at build time for the usual ratios.
QIcon TitleBarIcon();

// 96 x 25: BRENVALE in orange block capitals with a pale outline, for the logo strips.
QPixmap SmallLogo(qreal devicePixelRatio = 1);

// 274 x 61: BRENVALE in orange capitals outlined in white on page blue, for the Welcome page; a
// start picture, drawn at build time for the usual ratios.
QPixmap LargeLogo(qreal devicePixelRatio = 1);

// A picture the main window shows at start. The build draws it ahead, with the same drawing, for
// the device pixel ratios of the usual screens (100 %, 125 %, 150 % and 200 %), and the program
// holds those pixels: a start at such a ratio only copies them, at any other ratio it draws.
struct StartPicture {
    const char* name;                       // names its pixels in the program
    QSize size;                             // designed, in device-independent pixels
    QImage (*draw)(qreal devicePixelRatio); // the drawing; the build draws the pixels with it
};

// The start pictures: the Welcome page's large logo, the application icon and the title-bar icon.
std::span<const StartPicture> StartPictures();

// The name of a start picture's pixels at a ratio, as the build writes them and the program
// finds them: "large-logo@1.25x".
QString PrebuiltName(const StartPicture& picture, qreal devicePixelRatio);

// The start picture as the build drew it for the ratio, with that ratio; a null image where the
// program holds none.
QImage Prebuilt(const StartPicture& picture, qreal devicePixelRatio);

// 180 x 180 on white: the triangle with its labels "Angle A", "Side B" and "Side C".
QPixmap TriangleDiagram(qreal devicePixelRatio = 1);

// 689 x 300 in page blue: the donation window's backdrop.
QPixmap DonationBackdrop(qreal devicePixelRatio = 1);

} // namespace halvorix::art
