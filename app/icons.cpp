// SPDX-License-Identifier: GPL-3.0-or-later
// halvorix-icons: draws the application icon for the desktop's icon theme, with the program's own
// icon drawing, so that the icons in menus, docks and software centres cannot drift from it.
//
// usage: halvorix-icons FOLDER SIZE...
// writes FOLDER/<SIZE>x<SIZE>/apps/halvorix.png for each size and
// FOLDER/scalable/apps/halvorix.svg, the layout of the hicolor icon theme.

#include "ui/pictures/art.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The size the scalable icon states for itself; a desktop scales it to any other.
constexpr int kScalableSize = 256;

bool WritePicture(const QDir& folder, int size) {
    QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    halvorix::art::PaintApplicationIcon(painter, size);
    painter.end();
    const QString apps = QStringLiteral("%1x%1/apps").arg(size);
    return folder.mkpath(apps) && canvas.save(folder.filePath(apps + "/halvorix.png"), "PNG");
}

bool WriteScalable(const QDir& folder) {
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
    halvorix::art::PaintApplicationIcon(painter, kScalableSize);
    return painter.end();
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawn at build time, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: halvorix-icons FOLDER SIZE...\n");
        return 2;
    }
    const QDir folder(arguments.first());
    for (const QString& sizeText : arguments.mid(1)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size <= 0 || !WritePicture(folder, size)) {
            std::fprintf(stderr, "halvorix-icons: cannot write the %s pixel icon\n",
                         qPrintable(sizeText));
            return 1;
        }
    }
    if (!WriteScalable(folder)) {
        std::fprintf(stderr, "halvorix-icons: cannot write the scalable icon\n");
        return 1;
    }
    return 0;
}
