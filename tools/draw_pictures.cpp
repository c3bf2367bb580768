// SPDX-License-Identifier: GPL-3.0-or-later
// halvorix-draw: draws pictures at build time with the program's own drawing, so that they cannot
// drift from what the program draws.
//
// usage: halvorix-draw icons FOLDER SIZE...
//   the application icon for the desktop's icon theme: FOLDER/<SIZE>x<SIZE>/apps/halvorix.png for
//   each size and FOLDER/scalable/apps/halvorix.svg, the layout of the hicolor icon theme.
// usage: halvorix-draw start-pictures FOLDER RATIO...
//   the pictures the main window shows at start, for the device pixel ratios of the usual
//   screens, so that the program can hold their pixels and a start at such a ratio draws
//   nothing: FOLDER/<picture>@<RATIO>x ("large-logo@1.25x") for each start picture and ratio,
//   the picture's rows of premultiplied ARGB32 pixels, in the byte order of the machine it runs
//   on.

#include "ui/pictures/art.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>

#include <cstdio>

namespace {

namespace art = halvorix::art;

// The size the scalable icon states for itself; a desktop scales it to any other.
constexpr int kScalableSize = 256;

bool WriteIcon(const QDir& folder, const QString& sizeText) {
    bool isNumber = false;
    const int side = sizeText.toInt(&isNumber);
    if (!isNumber || side <= 0) {
        return false;
    }
    QImage canvas(side, side, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    art::PaintApplicationIcon(painter, side);
    painter.end();
    const QString apps = QStringLiteral("%1x%1/apps").arg(side);
    return folder.mkpath(apps) && canvas.save(folder.filePath(apps + "/halvorix.png"), "PNG");
}

bool WriteScalableIcon(const QDir& folder) {
    if (!folder.mkpath(QStringLiteral("scalable/apps"))) {
        return false;
    }
    QSvgGenerator svg;
    svg.setFileName(folder.filePath(QStringLiteral("scalable/apps/halvorix.svg")));
    svg.setSize(QSize(kScalableSize, kScalableSize));
    svg.setViewBox(QRect(0, 0, kScalableSize, kScalableSize));
    svg.setTitle(QStringLiteral("Halvorix"));
    svg.setDescription(QStringLiteral("A red B, initial of Brenvale, on a round blue field"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    art::PaintApplicationIcon(painter, kScalableSize);
    return painter.end();
}

bool WritePixels(const QDir& folder, const art::StartPicture& picture, qreal devicePixelRatio) {
    const QImage image =
        picture.draw(devicePixelRatio).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile file(folder.filePath(art::PrebuiltName(picture, devicePixelRatio)));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const qint64 rowBytes = qint64(image.width()) * qint64(sizeof(QRgb));
    for (int y = 0; y < image.height(); ++y) {
        if (file.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) !=
            rowBytes) {
            return false;
        }
    }
    return file.flush();
}

bool WriteStartPictures(const QDir& folder, const QString& ratioText) {
    bool isNumber = false;
    const qreal devicePixelRatio = ratioText.toDouble(&isNumber);
    if (!isNumber || devicePixelRatio <= 0) {
        return false;
    }
    for (const art::StartPicture& picture : art::StartPictures()) {
        if (!WritePixels(folder, picture, devicePixelRatio)) {
            return false;
        }
    }
    return true;
}

// What the tool draws: pictures at each of the numbers given, sizes or ratios, and then, for the
// icons, one more picture that has no number.
struct Drawing {
    const char* mode;      // the first argument
    const char* valueName; // what each number after the folder is
    bool (*writeAt)(const QDir& folder, const QString& value);
    bool (*writeOnce)(const QDir& folder); // nullptr where there is none
    const char* once;                      // what writeOnce writes
};

constexpr Drawing kDrawings[] = {
    {"icons", "size", WriteIcon, WriteScalableIcon, "scalable icon"},
    {"start-pictures", "ratio", WriteStartPictures, nullptr, nullptr},
};

const Drawing* DrawingOf(const QString& mode) {
    for (const Drawing& drawing : kDrawings) {
        if (mode == QLatin1String(drawing.mode)) {
            return &drawing;
        }
    }
    return nullptr;
}

void PrintUsage() {
    for (const Drawing& drawing : kDrawings) {
        std::fprintf(stderr, "usage: halvorix-draw %s FOLDER %s...\n", drawing.mode,
                     qPrintable(QString::fromLatin1(drawing.valueName).toUpper()));
    }
}

int Draw(const Drawing& drawing, const QDir& folder, const QStringList& values) {
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "halvorix-draw %s: cannot make %s\n", drawing.mode,
                     qPrintable(folder.path()));
        return 1;
    }
    for (const QString& value : values) {
        if (!drawing.writeAt(folder, value)) {
            std::fprintf(stderr, "halvorix-draw %s: cannot write at %s %s\n", drawing.mode,
                         drawing.valueName, qPrintable(value));
            return 1;
        }
    }
    if (drawing.writeOnce != nullptr && !drawing.writeOnce(folder)) {
        std::fprintf(stderr, "halvorix-draw %s: cannot write the %s\n", drawing.mode, drawing.once);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawn at build time, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    const Drawing* drawing = arguments.isEmpty() ? nullptr : DrawingOf(arguments.first());
    if (drawing == nullptr || arguments.size() < 3) {
        PrintUsage();
        return 2;
    }
    return Draw(*drawing, QDir(arguments.at(1)), arguments.mid(2));
}
