// SPDX-License-Identifier: GPL-3.0-or-later
#include "art.h"

#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QResource>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace halvorix::art {
namespace {

// The icons keep to the colours of the classic 16-colour palette.
const QColor PaletteBlue(0, 0, 255);
const QColor PaletteNavy(0, 0, 128);
const QColor PaletteRed(255, 0, 0);
const QColor PaletteMaroon(128, 0, 0);

const QColor LogoOrange(255, 140, 0);
const QColor LogoPale(255, 236, 190);
const QColor LogoGround(51, 102, 204);

// Letters drawn as an outline fitted into a box, so that a picture looks the same whatever the
// metrics of the font it falls back to.
struct Lettering {
    const char* text;
    const char* family;
    QFont::Weight weight;
    int stretch;
    QRectF box;
    QColor fill;
    QColor edge;
    qreal edgeWidth; // drawn outside the letters; 0 for none
};

// A round field behind the letters, as on the application icon.
struct Disc {
    QRectF bounds;
    QColor fill;
    QColor rim;
};

struct Letterhead {
    QSize size;
    QColor ground;
    std::optional<Disc> field = std::nullopt;
    Lettering lettering;
    bool smooth; // antialiased; the icons stay within their palette at their designed size
};

const Letterhead ApplicationLetter{.size = {32, 32},
                                   .ground = Qt::transparent,
                                   .field = Disc{{0, 0, 31, 31}, PaletteBlue, PaletteNavy},
                                   .lettering = {.text = "B",
                                                 .family = "DejaVu Sans",
                                                 .weight = QFont::Black,
                                                 .stretch = QFont::Unstretched,
                                                 .box = {8, 6, 16, 20},
                                                 .fill = PaletteRed,
                                                 .edge = PaletteMaroon,
                                                 .edgeWidth = 1},
                                   .smooth = false};

const Letterhead TitleBarLetter{.size = {16, 16},
                                .ground = Qt::transparent,
                                .lettering = {.text = "B",
                                              .family = "DejaVu Sans",
                                              .weight = QFont::Black,
                                              .stretch = QFont::Unstretched,
                                              .box = {3, 1, 10, 14},
                                              .fill = PaletteRed,
                                              .edge = PaletteMaroon,
                                              .edgeWidth = 1},
                                .smooth = false};

const Letterhead SmallLetterhead{.size = {96, 25},
                                 .ground = LogoGround,
                                 .lettering = {.text = "BRENVALE",
                                               .family = "DejaVu Sans",
                                               .weight = QFont::Black,
                                               .stretch = QFont::Condensed,
                                               .box = {4, 4, 88, 17},
                                               .fill = LogoOrange,
                                               .edge = LogoPale,
                                               .edgeWidth = 1},
                                 .smooth = true};

const Letterhead LargeLetterhead{.size = {274, 61},
                                 .ground = PageBlue(),
                                 .lettering = {.text = "BRENVALE",
                                               .family = "DejaVu Serif",
                                               .weight = QFont::Bold,
                                               .stretch = QFont::Unstretched,
                                               .box = {10, 10, 254, 41},
                                               .fill = LogoOrange,
                                               .edge = Qt::white,
                                               .edgeWidth = 2},
                                 .smooth = true};

// The letters are shaped at this size and then scaled into their box.
constexpr int ShapingPixelSize = 100;

struct Caption {
    const char* text;
    QRectF box;
    int alignment;
};

struct Diagram {
    QSize size;
    QColor ground;
    QColor ink;
    std::array<QPointF, 3> corners;
    const char* family;
    int pixelSize;
    std::array<Caption, 3> captions;
};

// "Angle A" sits in the lower-left corner, "Side B" under the base and "Side C" to the right of
// the side across from angle A.
const Diagram TriangleSketch{
    .size = {180, 180},
    .ground = Qt::white,
    .ink = Qt::black,
    .corners = {QPointF(90, 17), QPointF(14, 150), QPointF(167, 150)},
    .family = "DejaVu Sans",
    .pixelSize = 11,
    .captions = {{{"Angle A", {27, 134, 60, 14}, Qt::AlignLeft | Qt::AlignBottom},
                  {"Side B", {14, 153, 153, 14}, Qt::AlignHCenter | Qt::AlignTop},
                  {"Side C", {135, 76, 45, 14}, Qt::AlignLeft | Qt::AlignVCenter}}}};

const QSize DonationBackdropSize(689, 300);

// The program's resource folder of the start pictures' pixels. The build writes each picture as
// rows of premultiplied ARGB32 pixels, in the byte order of the machine the program is built for:
// the drawing tool runs as a program of that machine (through its emulator in a cross build).
const QString PrebuiltFolder = QStringLiteral(":/halvorix/prebuilt/");

// The pixels of a picture of the designed size at the device pixel ratio, a part pixel counted
// whole.
QSize PixelSize(QSize size, qreal devicePixelRatio) {
    return {int(std::ceil(size.width() * devicePixelRatio)),
            int(std::ceil(size.height() * devicePixelRatio))};
}

QPainterPath FittedText(const Lettering& lettering) {
    QFont font(lettering.family);
    font.setPixelSize(ShapingPixelSize);
    font.setWeight(lettering.weight);
    font.setStretch(lettering.stretch);
    QPainterPath shape;
    shape.addText(0, 0, font, lettering.text);
    const QRectF natural = shape.boundingRect();
    const qreal scale = std::min(lettering.box.width() / natural.width(),
                                 lettering.box.height() / natural.height());
    QTransform placement;
    placement.translate(lettering.box.center().x(), lettering.box.center().y());
    placement.scale(scale, scale);
    placement.translate(-natural.center().x(), -natural.center().y());
    return placement.map(shape);
}

void DrawLettering(QPainter& painter, const Lettering& lettering) {
    const QPainterPath letters = FittedText(lettering);
    if (lettering.edgeWidth > 0) {
        // Twice the width, because the fill covers the inner half of the stroke.
        painter.strokePath(letters, QPen(lettering.edge, 2 * lettering.edgeWidth, Qt::SolidLine,
                                         Qt::RoundCap, Qt::RoundJoin));
    }
    painter.fillPath(letters, lettering.fill);
}

// Paints a letterhead's field and letters in its designed coordinates, from the painter's origin;
// the ground is the canvas's.
void PaintLetterhead(QPainter& painter, const Letterhead& letterhead, bool smooth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    if (const std::optional<Disc>& field = letterhead.field) {
        painter.setPen(field->rim);
        painter.setBrush(field->fill);
        painter.drawEllipse(field->bounds);
    }
    DrawLettering(painter, letterhead.lettering);
    painter.restore();
}

// Paints a letterhead scaled into a square or rectangle of the given size; smooth unless it is
// drawn at exactly its designed size.
void PaintScaledLetterhead(QPainter& painter, const Letterhead& letterhead, QSize size) {
    painter.save();
    painter.scale(qreal(size.width()) / letterhead.size.width(),
                  qreal(size.height()) / letterhead.size.height());
    PaintLetterhead(painter, letterhead, letterhead.smooth || size != letterhead.size);
    painter.restore();
}

QImage DrawLetterhead(const Letterhead& letterhead, qreal devicePixelRatio) {
    QImage canvas = Canvas(letterhead.size, letterhead.ground, devicePixelRatio);
    QPainter painter(&canvas);
    PaintLetterhead(painter, letterhead, letterhead.smooth || devicePixelRatio != 1);
    return canvas;
}

// An icon's picture at the given size in pixels, as the desktop asks for it.
QImage DrawIcon(const Letterhead& letterhead, QSize size) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    PaintScaledLetterhead(painter, letterhead, size);
    painter.end();
    return canvas;
}

QImage DrawDiagram(const Diagram& diagram, qreal devicePixelRatio) {
    QImage canvas = Canvas(diagram.size, diagram.ground, devicePixelRatio);
    QPainter painter(&canvas);
    painter.setPen(QPen(diagram.ink, 1));
    painter.drawPolygon(diagram.corners.data(), int(diagram.corners.size()));
    QFont font(diagram.family);
    font.setPixelSize(diagram.pixelSize);
    painter.setFont(font);
    for (const Caption& caption : diagram.captions) {
        painter.drawText(caption.box, caption.alignment, caption.text);
    }
    return canvas;
}

// Each picture is drawn on first use at each device pixel ratio and then kept in the
// application's pixmap cache.
template <typename Draw> QPixmap Cached(const char* name, qreal devicePixelRatio, Draw draw) {
    const QString key =
        QStringLiteral("halvorix/%1@%2").arg(QLatin1String(name)).arg(devicePixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(draw(devicePixelRatio));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QImage DrawLargeLogo(qreal devicePixelRatio) {
    return DrawLetterhead(LargeLetterhead, devicePixelRatio);
}

// An icon with the pixels it has at the ratio: the picture the desktop asks for at that ratio.
QImage DrawIconAtRatio(const Letterhead& letterhead, qreal devicePixelRatio) {
    QImage icon = DrawIcon(letterhead, PixelSize(letterhead.size, devicePixelRatio));
    icon.setDevicePixelRatio(devicePixelRatio);
    return icon;
}

QImage DrawApplicationIcon(qreal devicePixelRatio) {
    return DrawIconAtRatio(ApplicationLetter, devicePixelRatio);
}

QImage DrawTitleBarIcon(qreal devicePixelRatio) {
    return DrawIconAtRatio(TitleBarLetter, devicePixelRatio);
}

// The window system asks for both icons when the main window is made.
const StartPicture LargeLogoPicture{"large-logo", LargeLetterhead.size, DrawLargeLogo};
const StartPicture ApplicationIconPicture{"application-icon", ApplicationLetter.size,
                                          DrawApplicationIcon};
const StartPicture TitleBarIconPicture{"title-bar-icon", TitleBarLetter.size, DrawTitleBarIcon};
const std::array StartPictureList{LargeLogoPicture, ApplicationIconPicture, TitleBarIconPicture};

// The start picture as the build drew it for the ratio, or else drawn now.
QImage PrebuiltOrDrawn(const StartPicture& picture, qreal devicePixelRatio) {
    QImage prebuilt = Prebuilt(picture, devicePixelRatio);
    return prebuilt.isNull() ? picture.draw(devicePixelRatio) : prebuilt;
}

// An icon drawn from its letterhead at every size the desktop asks for, so that it is sharp at any
// scale, or taken from the pixels the build drew for the sizes of the usual ratios; it reports the
// letterhead's designed size as its own.
class LetterheadIconEngine : public QIconEngine {
public:
    LetterheadIconEngine(const Letterhead& letterhead, const StartPicture* startPicture)
        : m_letterhead(letterhead), m_startPicture(startPicture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->translate(rect.topLeft());
        PaintScaledLetterhead(*painter, m_letterhead, rect.size());
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QImage icon = m_startPicture != nullptr ? PrebuiltIcon(*m_startPicture, size) : QImage();
        if (icon.isNull()) {
            icon = DrawIcon(m_letterhead, size);
        }
        return QPixmap::fromImage(std::move(icon));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_letterhead.size}; }

    QIconEngine* clone() const override {
        return new LetterheadIconEngine(m_letterhead, m_startPicture);
    }

private:
    // The pixels the build drew for a size in pixels, when it is the icon's size at a ratio.
    static QImage PrebuiltIcon(const StartPicture& picture, QSize size) {
        const qreal ratio = qreal(size.width()) / picture.size.width();
        return PixelSize(picture.size, ratio) == size ? Prebuilt(picture, ratio) : QImage();
    }

    const Letterhead& m_letterhead;
    const StartPicture* m_startPicture;
};

} // namespace

QImage Canvas(QSize size, const QColor& ground, qreal devicePixelRatio) {
    QImage canvas(PixelSize(size, devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(ground);
    return canvas;
}

QColor PageBlue() {
    return QColor(48, 101, 207);
}

void PaintApplicationIcon(QPainter& painter, int side) {
    PaintScaledLetterhead(painter, ApplicationLetter, QSize(side, side));
}

QIcon ApplicationIcon() {
    return QIcon(new LetterheadIconEngine(ApplicationLetter, &ApplicationIconPicture));
}

QIcon TitleBarIcon() {
    return QIcon(new LetterheadIconEngine(TitleBarLetter, &TitleBarIconPicture));
}

std::span<const StartPicture> StartPictures() {
    return StartPictureList;
}

QString PrebuiltName(const StartPicture& picture, qreal devicePixelRatio) {
    return QStringLiteral("%1@%2x").arg(QLatin1String(picture.name)).arg(devicePixelRatio);
}

QImage Prebuilt(const StartPicture& picture, qreal devicePixelRatio) {
    const QByteArray pixels =
        QResource(PrebuiltFolder + PrebuiltName(picture, devicePixelRatio)).uncompressedData();
    const QSize size = PixelSize(picture.size, devicePixelRatio);
    if (pixels.size() != qsizetype(size.width()) * size.height() * qsizetype(sizeof(QRgb))) {
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    std::memcpy(image.bits(), pixels.constData(), pixels.size());
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QPixmap SmallLogo(qreal devicePixelRatio) {
    return Cached("small-logo", devicePixelRatio,
                  [](qreal ratio) { return DrawLetterhead(SmallLetterhead, ratio); });
}

QPixmap LargeLogo(qreal devicePixelRatio) {
    return Cached(LargeLogoPicture.name, devicePixelRatio,
                  [](qreal ratio) { return PrebuiltOrDrawn(LargeLogoPicture, ratio); });
}

QPixmap TriangleDiagram(qreal devicePixelRatio) {
    return Cached("triangle-diagram", devicePixelRatio,
                  [](qreal ratio) { return DrawDiagram(TriangleSketch, ratio); });
}

QPixmap DonationBackdrop(qreal devicePixelRatio) {
    return Cached("donation-backdrop", devicePixelRatio,
                  [](qreal ratio) { return Canvas(DonationBackdropSize, PageBlue(), ratio); });
}

} // namespace halvorix::art
