// SPDX-License-Identifier: GPL-3.0-or-later
// halvorix-start-pictures: draws the pictures the main window shows at start with the program's own
// drawing, for the device pixel ratios of the usual screens, so that the program can hold their
// pixels and a start at such a ratio draws nothing.
//
// usage: halvorix-start-pictures FOLDER RATIO...
// writes FOLDER/<picture>@<RATIO>x ("large-logo@1.25x") for each start picture and ratio: the
// picture's rows of premultiplied ARGB32 pixels, in the byte order of the machine it runs on.

#include "ui/pictures/art.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>

namespace {

namespace art = halvorix::art;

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

} // namespace

int main(int argc, char* argv[]) {
    // Drawn at build time, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: halvorix-start-pictures FOLDER RATIO...\n");
        return 2;
    }
    const QDir folder(arguments.first());
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "halvorix-start-pictures: cannot make %s\n",
                     qPrintable(folder.path()));
        return 1;
    }
    for (const QString& ratioText : arguments.mid(1)) {
        bool isNumber = false;
        const qreal ratio = ratioText.toDouble(&isNumber);
        for (const art::StartPicture& picture : art::StartPictures()) {
            if (!isNumber || ratio <= 0 || !WritePixels(folder, picture, ratio)) {
                std::fprintf(stderr, "halvorix-start-pictures: cannot write %s at ratio %s\n",
                             picture.name, qPrintable(ratioText));
                return 1;
            }
        }
    }
    return 0;
}
