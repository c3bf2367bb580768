// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/test_support.h"
#include "ui/pictures/art.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTest>

#include <algorithm>

namespace art = halvorix::art;

namespace {

using halvorix::uitest::CountTint;
using halvorix::uitest::HasTint;
using halvorix::uitest::Pixels;
using halvorix::uitest::Range;
using halvorix::uitest::Tint;

// Broad colour classes, so that the checks hold for any antialiasing of the letters.
constexpr Tint kOrange{
    .hue = Range{20, 45}, .saturation = {201, 255}, .value = {201, 255}, .opaque = true};
// Saturation 0 with value 255 is white itself, so a pixel blended with orange or blue at a
// letter's edge does not count. No hue is asked for, since a grey pixel has none.
constexpr Tint kWhite{.saturation = {0, 0}, .value = {255, 255}, .opaque = true};
// Wider than kWhite, which it contains. It also takes near-white pixels with a little colour in
// them, for an outline too thin to leave many fully white ones.
constexpr Tint kPale{.saturation = {0, 100}, .value = {230, 255}, .opaque = true};
// The range runs from 350 up through 0 to 10, because red lies where the hue circle starts again.
constexpr Tint kRed{
    .hue = Range{350, 10}, .saturation = {201, 255}, .value = {201, 255}, .opaque = true};
// Its values end at 160 and kRed's start at 201, so no pixel counts as both, and the title-bar
// icon's letter and edge are checked apart.
constexpr Tint kDarkRed{
    .hue = Range{350, 10}, .saturation = {201, 255}, .value = {100, 160}, .opaque = true};
constexpr Tint kBlue{.hue = Range{200, 250}, .saturation = {101, 255}, .opaque = true};
constexpr Tint kInk{.value = {0, 99}, .opaque = true};

QPixmap ApplicationIconPicture() {
    return art::ApplicationIcon().pixmap(QSize(32, 32));
}

// The application icon as the installed icons are drawn, at any size.
QPixmap PaintedApplicationIcon(int size) {
    QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size holds uninitialized pixels. Without this fill the corners that the
    // drawing leaves alone would be arbitrary, and the checks for a transparent corner would
    // depend on chance.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    art::PaintApplicationIcon(painter, size);
    // Ends the painting before the canvas is read, so that the pixmap is made from the finished
    // image.
    painter.end();
    return QPixmap::fromImage(canvas);
}

QPixmap TitleBarIconPicture() {
    return art::TitleBarIcon().pixmap(QSize(16, 16));
}

// A start picture as the program shows it: a label's picture or an icon.
struct ShownStartPicture {
    const char* name;
    const char* tag;
    // A plain function pointer is enough because the lambdas of the table capture nothing; each
    // gets the ratio as its argument and returns the picture as an image.
    QImage (*shown)(qreal devicePixelRatio);
};

// The name is the key that startPictures() looks up both here and among the start pictures of the
// program, so the two must agree. The tag only names the test row.
const ShownStartPicture kShownStartPictures[] = {
    {"large-logo", "large logo", [](qreal ratio) { return art::LargeLogo(ratio).toImage(); }},
    {"application-icon", "application icon",
     [](qreal ratio) { return art::ApplicationIcon().pixmap(QSize(32, 32), ratio).toImage(); }},
    {"title-bar-icon", "title-bar icon",
     [](qreal ratio) { return art::TitleBarIcon().pixmap(QSize(16, 16), ratio).toImage(); }},
};

struct StartRatio {
    const char* percent;
    qreal ratio;
    // Whether art::Prebuilt() must hold an image for this ratio. 175 % is the row where it must
    // not, which also checks that the drawing still serves a ratio nobody prepared.
    bool prebuilt;
};

// The ratios of the usual screens, which the build draws the start pictures for, and one more.
const StartRatio kStartRatios[] = {
    {"100 %", 1, true}, {"125 %", 1.25, true},  {"150 %", 1.5, true},
    {"200 %", 2, true}, {"175 %", 1.75, false},
};

// The name must be one of the table's, as the result of the search is dereferenced without a
// check. The rows of startPictures_data() take their names from the same table, so the search
// finds each of them.
const ShownStartPicture& ShownNamed(const QString& name) {
    return *std::find_if(
        std::begin(kShownStartPictures), std::end(kShownStartPictures),
        [&](const ShownStartPicture& shown) { return name == QLatin1String(shown.name); });
}

} // namespace

// QTest runs the private slots in order and pairs each with the slot of the same name ending in
// _data. The rows build pixmaps and icons, so the application object must exist before the test
// runs.
class TestArt : public QObject {
    Q_OBJECT

private slots:
    void pageBlue() { QCOMPARE(art::PageBlue(), QColor(48, 101, 207)); }

    void iconSizes_data() {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QSize>("size");
        QTest::newRow("application icon") << art::ApplicationIcon() << QSize(32, 32);
        QTest::newRow("title-bar icon") << art::TitleBarIcon() << QSize(16, 16);
    }

    void iconSizes() {
        QFETCH(QIcon, icon);
        QFETCH(QSize, size);
        // The whole list is compared, so an icon that offers a second size fails as well as one
        // that lacks the designed size.
        QCOMPARE(icon.availableSizes(), QList<QSize>{size});
    }

    // The program's own icon and the installed ones come from one drawing.
    void paintedIconMatchesApplicationIcon() {
        QCOMPARE(Pixels(PaintedApplicationIcon(32)), Pixels(ApplicationIconPicture()));
    }

    void startPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("prebuilt");
        // A start picture added to the program without an entry in this table fails here. QCOMPARE
        // returns from the function when it fails, so no rows are added in that case.
        QCOMPARE(art::StartPictures().size(), std::size(kShownStartPictures));
        for (const ShownStartPicture& picture : kShownStartPictures) {
            for (const StartRatio& ratio : kStartRatios) {
                // Three pictures at five ratios make fifteen rows, named like "large logo at 125
                // %". The percent sign comes in through an argument, so it is not read as part of
                // the format.
                QTest::addRow("%s at %s", picture.tag, ratio.percent)
                    << QString::fromLatin1(picture.name) << ratio.ratio << ratio.prebuilt;
            }
        }
    }

    // The pixels the build drew for a usual ratio are the drawing's, and the program shows the
    // drawing at any ratio, with its size and ratio.
    void startPictures() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(bool, prebuilt);
        const art::StartPicture* picture = halvorix::uitest::StartPictureNamed(name);
        QVERIFY(picture != nullptr);
        const QImage drawn = picture->draw(ratio);
        const QImage held = art::Prebuilt(*picture, ratio);
        // Checked both ways: a usual ratio must have its image, and 175 % must give a null one.
        QCOMPARE(!held.isNull(), prebuilt);
        if (prebuilt) {
            QCOMPARE(held, drawn);
        }
        const QImage shown = ShownNamed(name).shown(ratio);
        // Both sides are brought to one format first, because a picture that went through a pixmap
        // may come back in another pixel format with the same colours.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }

    void pictureSizes_data() {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("small logo") << art::SmallLogo() << QSize(96, 25);
        QTest::newRow("large logo") << art::LargeLogo() << QSize(274, 61);
        QTest::newRow("triangle diagram") << art::TriangleDiagram() << QSize(180, 180);
        QTest::newRow("donation backdrop") << art::DonationBackdrop() << QSize(689, 300);
    }

    void pictureSizes() {
        QFETCH(QPixmap, picture);
        QFETCH(QSize, size);
        QCOMPARE(picture.size(), size);
    }

    void drawnOnce_data() {
        QTest::addColumn<QPixmap>("first");
        QTest::addColumn<QPixmap>("second");
        QTest::newRow("small logo") << art::SmallLogo() << art::SmallLogo();
        QTest::newRow("triangle diagram") << art::TriangleDiagram() << art::TriangleDiagram();
    }

    void drawnOnce() {
        QFETCH(QPixmap, first);
        QFETCH(QPixmap, second);
        // Copies of a pixmap share its cache key, while a pixmap drawn again gets a new key even
        // if every pixel is equal. Equal keys therefore show that the second call returned the
        // first drawing.
        QCOMPARE(second.cacheKey(), first.cacheKey());
    }

    void pixelColours_data() {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        const QColor transparent = QColor::fromRgba(qRgba(0, 0, 0, 0));
        QTest::newRow("backdrop top-left is page blue")
            << art::DonationBackdrop() << QPoint(0, 0) << art::PageBlue();
        // The backdrop is 689 by 300, so (688, 299) is its last pixel. Together with the top-left
        // row this checks that the ground reaches both ends.
        QTest::newRow("backdrop bottom-right is page blue")
            << art::DonationBackdrop() << QPoint(688, 299) << art::PageBlue();
        QTest::newRow("diagram ground is white") << art::TriangleDiagram() << QPoint(1, 1) << white;
        QTest::newRow("diagram inside the triangle is white")
            << art::TriangleDiagram() << QPoint(90, 100) << white;
        QTest::newRow("diagram apex is black") << art::TriangleDiagram() << QPoint(90, 17) << black;
        QTest::newRow("diagram left side is black")
            << art::TriangleDiagram() << QPoint(54, 80) << black;
        QTest::newRow("diagram right side is black")
            << art::TriangleDiagram() << QPoint(134, 93) << black;
        QTest::newRow("diagram base is black")
            << art::TriangleDiagram() << QPoint(90, 150) << black;
        QTest::newRow("large logo ground is page blue")
            << art::LargeLogo() << QPoint(0, 0) << art::PageBlue();
        // (95, 24) is the last pixel of the 96 by 25 logo. The expected blue differs slightly from
        // PageBlue(), which is (48, 101, 207).
        QTest::newRow("small logo ground is its own blue")
            << art::SmallLogo() << QPoint(95, 24) << QColor(51, 102, 204);
        QTest::newRow("application icon corner is transparent")
            << ApplicationIconPicture() << QPoint(0, 0) << transparent;
        QTest::newRow("title-bar icon corner is transparent")
            << TitleBarIconPicture() << QPoint(15, 15) << transparent;
    }

    void pixelColours() {
        QFETCH(QPixmap, picture);
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        QCOMPARE(Pixels(picture).pixelColor(point), colour);
    }

    void sharpAtRatio2_data() {
        QTest::addColumn<QPixmap>("ratio1");
        QTest::addColumn<QPixmap>("ratio2");
        QTest::newRow("small logo") << art::SmallLogo(1) << art::SmallLogo(2);
        QTest::newRow("large logo") << art::LargeLogo(1) << art::LargeLogo(2);
        QTest::newRow("triangle diagram") << art::TriangleDiagram(1) << art::TriangleDiagram(2);
        QTest::newRow("application icon") << art::ApplicationIcon().pixmap(QSize(32, 32), 1)
                                          << art::ApplicationIcon().pixmap(QSize(32, 32), 2);
        QTest::newRow("title-bar icon") << art::TitleBarIcon().pixmap(QSize(16, 16), 1)
                                        << art::TitleBarIcon().pixmap(QSize(16, 16), 2);
    }

    // At ratio 2 a picture has twice the pixels each way for the same designed size, and they are
    // drawn anew: many differ from the ratio-1 picture enlarged pixel by pixel.
    void sharpAtRatio2() {
        QFETCH(QPixmap, ratio1);
        QFETCH(QPixmap, ratio2);
        QCOMPARE(ratio2.size(), ratio1.size() * 2);
        // The designed size is the pixel size divided by the ratio: the title-bar icon has 32 by
        // 32 pixels at ratio 2, which is 16 by 16 again.
        QCOMPARE(ratio2.deviceIndependentSize(), ratio1.deviceIndependentSize());
        const QImage drawn = Pixels(ratio2);
        // The fast transformation takes the nearest pixel, so each pixel of the ratio-1 picture
        // becomes a block of two by two. A ratio-2 picture made by such enlarging would differ
        // nowhere.
        const QImage enlarged =
            Pixels(ratio1).scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                differing += drawn.pixel(x, y) != enlarged.pixel(x, y) ? 1 : 0;
            }
        }
        const int pixels = drawn.width() * drawn.height();
        // At least one pixel in fifty must differ, written as a product to stay in whole numbers.
        // The title-bar icon has 1024 pixels at ratio 2, so 21 differing ones pass (1050) and 20
        // do not (1000).
        QVERIFY2(differing * 50 >= pixels,
                 qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(pixels)));
    }

    // The same drawing serves any size and any paint device.
    void applicationIconAtAnySize_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("16") << 16;
        QTest::newRow("48") << 48;
        QTest::newRow("256") << 256;
    }

    void applicationIconAtAnySize() {
        QFETCH(int, side);
        const QImage canvas = Pixels(PaintedApplicationIcon(side));
        QCOMPARE(canvas.pixelColor(0, 0).alpha(), 0);
        // The point lies on the middle column, an eighth of the way down, so it follows the size:
        // (8, 2) at 16 pixels and (128, 32) at 256.
        QVERIFY(HasTint(canvas.pixelColor(side / 2, side / 8), kBlue));
        // A tenth of the area, in whole numbers: at 16 pixels that is 26 of 256.
        QVERIFY(CountTint(canvas, canvas.rect(), kRed) * 10 >= side * side);
    }

    void tintsPresent_data() {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<Tint>("tint");
        QTest::addColumn<int>("minimum");
        const QRect largeLogo(0, 0, 274, 61);
        const QRect smallLogo(0, 0, 96, 25);
        QTest::newRow("large logo letters are orange")
            << art::LargeLogo() << largeLogo << kOrange << 1500;
        QTest::newRow("large logo outline is white")
            << art::LargeLogo() << largeLogo << kWhite << 500;
        QTest::newRow("small logo letters are orange")
            << art::SmallLogo() << smallLogo << kOrange << 300;
        QTest::newRow("small logo outline is pale") << art::SmallLogo() << smallLogo << kPale << 80;
        QTest::newRow("application icon letter is red")
            << ApplicationIconPicture() << QRect(8, 6, 16, 20) << kRed << 150;
        QTest::newRow("application icon field is blue")
            << ApplicationIconPicture() << QRect(0, 0, 32, 32) << kBlue << 300;
        QTest::newRow("application icon at 16 pixels: letter is red")
            << PaintedApplicationIcon(16) << QRect(4, 3, 8, 10) << kRed << 30;
        // The 32-pixel row scaled by 8: the region (8, 6, 16, 20) becomes (64, 48, 128, 160), and
        // 150 pixels become 150 * 64 = 9600. The field's 300 become 19200 in the same way.
        QTest::newRow("application icon at 256 pixels: letter is red")
            << PaintedApplicationIcon(256) << QRect(64, 48, 128, 160) << kRed << 9600;
        QTest::newRow("application icon at 256 pixels: field is blue")
            << PaintedApplicationIcon(256) << QRect(0, 0, 256, 256) << kBlue << 19200;
        QTest::newRow("title-bar icon letter is red")
            << TitleBarIconPicture() << QRect(0, 0, 16, 16) << kRed << 50;
        QTest::newRow("title-bar icon edge is dark red")
            << TitleBarIconPicture() << QRect(0, 0, 16, 16) << kDarkRed << 30;
        // This region ends at y 147 and the next one starts at 153, on either side of the base
        // that pixelColours finds at y 150, so the dark pixels counted are those of the labels and
        // not of the line.
        QTest::newRow("angle label in the lower-left corner")
            << art::TriangleDiagram() << QRect(27, 133, 60, 15) << kInk << 40;
        QTest::newRow("side label under the base")
            << art::TriangleDiagram() << QRect(60, 153, 60, 15) << kInk << 40;
        QTest::newRow("side label right of the right-hand side")
            << art::TriangleDiagram() << QRect(138, 75, 42, 18) << kInk << 40;
    }

    void tintsPresent() {
        QFETCH(QPixmap, picture);
        QFETCH(QRect, region);
        QFETCH(Tint, tint);
        QFETCH(int, minimum);
        const int count = CountTint(Pixels(picture), region, tint);
        QVERIFY2(count >= minimum,
                 qPrintable(QStringLiteral("%1 pixels of the tint, wanted at least %2")
                                .arg(count)
                                .arg(minimum)));
    }
};

int main(int argc, char** argv) {
    // The platform is chosen when QApplication is constructed, so the variable must be set before.
    // One that is already set is kept, which lets the test run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    TestArt test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_art.moc"
