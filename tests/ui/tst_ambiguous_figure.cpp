// SPDX-License-Identifier: GPL-3.0-or-later
// The ambiguous case drawn to scale: where the figure puts its apexes and its letters, and what
// the picture shows and says for each kind of case.
#include "core/ambiguous_case.h"
#include "tests/ui/test_support.h"
#include "ui/pictures/ambiguous_figure.h"
#include "ui/pictures/art.h"

#include <QAccessible>
#include <QImage>
#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using halvorix::AmbiguousCase;
using halvorix::AmbiguousFigure;
using halvorix::AngleUnit;
using halvorix::MathErrorReports;
using halvorix::Point;
using halvorix::SolveAmbiguousCase;
using halvorix::ui::AmbiguousCasePicture;
using halvorix::ui::FigureLetter;
using halvorix::ui::ToQt;
using halvorix::uitest::CountTint;
using halvorix::uitest::HasTint;
using halvorix::uitest::Pixels;
using halvorix::uitest::Range;
using halvorix::uitest::Tint;

namespace {

// The picture control of the page: its size, and the designed diagram it starts with.
constexpr QSize kPictureControlSize(185, 185);
// The part of it left of the group of boxes.
const QRectF kVisiblePart(0, 0, 180, 180);
// The radius of the dot drawn at each apex.
constexpr double kDotRadius = 2.5;

// The main window's font, which the picture has from the form: 8 pt drawn at 96 dots per inch.
QFont FormFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// Broad colour classes, so that the checks hold for any antialiasing: the first triangle is blue,
// the second orange, side C's arc green, each of them strong and bright.
constexpr Range kStrong{150, 255};
constexpr Range kBright{100, 255};
constexpr Tint kFirstTriangle{.hue = Range{205, 235}, .saturation = kStrong, .value = kBright};
constexpr Tint kSecondTriangle{.hue = Range{15, 35}, .saturation = kStrong, .value = kBright};
constexpr Tint kArc{.hue = Range{100, 140}, .saturation = kStrong, .value = kBright};

// The pixels of the part of the picture that shows, as it paints itself on its screen.
QImage ShownPixels(AmbiguousCasePicture& picture) {
    const qreal ratio = picture.devicePixelRatioF();
    const QRectF shown(kVisiblePart.topLeft() * ratio, kVisiblePart.size() * ratio);
    return Pixels(picture.grab()).copy(shown.toRect());
}

// The designed diagram at the picture's device pixel ratio.
QImage DesignedDiagram(const AmbiguousCasePicture& picture) {
    return Pixels(halvorix::art::TriangleDiagram(picture.devicePixelRatioF()));
}

// A picture control like the page's, with the form's font.
std::unique_ptr<AmbiguousCasePicture> PageLikePicture() {
    auto picture = std::make_unique<AmbiguousCasePicture>();
    picture->resize(kPictureControlSize);
    picture->setFont(FormFont());
    return picture;
}

// The settings of a calculation in the unit, with the full stop as the decimal separator.
halvorix::CalculationSettings Designed(AngleUnit unit) {
    return {unit, '.'};
}

// A case typed as the boxes would hold it, solved as the calculator solves it.
AmbiguousCase Solved(const QString& angle, const QString& sideB, const QString& sideC,
                     AngleUnit unit) {
    MathErrorReports reports;
    return SolveAmbiguousCase(angle.toStdString(), sideB.toStdString(), sideC.toStdString(),
                              Designed(unit), reports);
}

// A case where side C just reaches the arm's line, with the one candidate the calculator gives
// twice, negative where that line is met behind angle A, and the one right triangle when it is
// positive.
AmbiguousCase Tangent(float angle, float sideB, float sideC, double candidate) {
    const bool fits = candidate > 0;
    return AmbiguousCase{angle, sideB, sideC, std::array{candidate, candidate}, fits ? 1 : 0, fits};
}

// The description of a figure drawn to scale: what fits, then what each side is.
QString Drawn(const QString& fits) {
    return fits + QStringLiteral(
                      "; side B runs along the base from angle A, and side C swings about its far "
                      "end");
}

const QString kNoTriangle =
    Drawn(QStringLiteral("No triangle fits: side C does not reach the other arm of angle A"));

// The lines of a figure in picture pixels: side B, the arm, side C's radius and arc, and the
// sides of each triangle.
QList<QLineF> FigureLines(const AmbiguousFigure& figure) {
    const QTransform toPicture = ToQt(figure.toPicture);
    const QPointF corner = toPicture.map(QPointF(0, 0));
    const QPointF baseEnd = toPicture.map(ToQt(figure.baseEnd));
    const QPolygonF arc = toPicture.map(ToQt(figure.arc));
    QList<QLineF> lines{
        {corner, baseEnd}, {corner, toPicture.map(ToQt(figure.armEnd))}, {baseEnd, arc.first()}};
    for (qsizetype index = 1; index < arc.size(); ++index) {
        lines << QLineF(arc[index - 1], arc[index]);
    }
    for (const Point& apex : figure.apexes) {
        const QPointF shown = toPicture.map(ToQt(apex));
        lines << QLineF(corner, shown) << QLineF(shown, baseEnd);
    }
    return lines;
}

bool Crosses(const QLineF& line, const QRectF& box) {
    if (box.contains(line.p1()) || box.contains(line.p2())) {
        return true;
    }
    const QPolygonF edges{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(),
                          box.topLeft()};
    for (qsizetype index = 1; index < edges.size(); ++index) {
        if (line.intersects(QLineF(edges[index - 1], edges[index]), nullptr) ==
            QLineF::BoundedIntersection) {
            return true;
        }
    }
    return false;
}

// The angle between the directions of two lines, from 0 to 180 degrees.
double Turn(const QLineF& from, const QLineF& to) {
    const double turn = from.angleTo(to);
    return std::min(turn, 360 - turn);
}

double DistanceToBox(const QPointF& point, const QRectF& box) {
    const double across = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double down = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(across, down);
}

// Why a letter's box overlaps the figure, or an empty text when it keeps clear of it.
QString OverlapOf(const FigureLetter& letter, const AmbiguousFigure& figure) {
    const QTransform toPicture = ToQt(figure.toPicture);
    for (const QLineF& line : FigureLines(figure)) {
        if (Crosses(line, letter.box)) {
            return QStringLiteral("crosses a line of the figure");
        }
    }
    for (const Point& apex : figure.apexes) {
        if (DistanceToBox(toPicture.map(ToQt(apex)), letter.box) <= kDotRadius) {
            return QStringLiteral("covers an apex dot");
        }
    }
    if (!figure.apexes.empty()) {
        const QPolygonF filled{toPicture.map(QPointF(0, 0)), toPicture.map(ToQt(figure.baseEnd)),
                               toPicture.map(ToQt(figure.apexes[0]))};
        if (filled.containsPoint(letter.box.center(), Qt::OddEvenFill)) {
            return QStringLiteral("lies on the filled triangle");
        }
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(AmbiguousCase)
Q_DECLARE_METATYPE(AngleUnit)

class TestAmbiguousFigure : public QObject {
    Q_OBJECT

private slots:
    void designedDiagram();
    void apexesOnSideC_data();
    void apexesOnSideC();
    void pictures_data();
    void pictures();
    void rightTriangle_data();
    void rightTriangle();
    void lettersApart_data();
    void lettersApart();
};

// Until a case is shown the picture is the designed diagram, drawn unscaled from its top-left
// corner, and a screen reader meets it as a graphic that says what it shows.
void TestAmbiguousFigure::designedDiagram() {
    const auto picture = PageLikePicture();
    QVERIFY(!picture->figure().has_value());
    QVERIFY(picture->letters().isEmpty());
    QCOMPARE(ShownPixels(*picture), DesignedDiagram(*picture));
    const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(picture.get());
    QCOMPARE(spoken->role(), QAccessible::Graphic);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Triangle picture"));
    QCOMPARE(spoken->text(QAccessible::Description),
             QStringLiteral("A triangle: angle A at the lower left, side B along the base and "
                            "side C across from angle A"));
}

void TestAmbiguousFigure::apexesOnSideC_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<AngleUnit>("unit");
    QTest::addColumn<QString>("sideB");
    QTest::addColumn<QString>("sideC");
    QTest::addColumn<int>("triangles");
    QTest::newRow("two triangles") << "0.5" << AngleUnit::Radians << "10"
                                   << "6" << 2;
    QTest::newRow("two triangles, the angle in degrees") << "30" << AngleUnit::Degrees << "10"
                                                         << "6" << 2;
    QTest::newRow("one triangle") << "0.5" << AngleUnit::Radians << "3"
                                  << "5" << 1;
}

// Each apex is drawn where side C, swung about the far end of B, meets the arm: at C from that
// end within a pixel, with one scale for both axes, and everything inside the visible part.
void TestAmbiguousFigure::apexesOnSideC() {
    QFETCH(QString, angle);
    QFETCH(AngleUnit, unit);
    QFETCH(QString, sideB);
    QFETCH(QString, sideC);
    QFETCH(int, triangles);
    const auto picture = PageLikePicture();
    picture->Show(Solved(angle, sideB, sideC, unit), Designed(unit));
    const std::optional<AmbiguousFigure> figure = picture->figure();
    QVERIFY(figure.has_value());
    const QTransform toPicture = ToQt(figure->toPicture);
    QCOMPARE(toPicture.type(), QTransform::TxScale);
    QCOMPARE(toPicture.m22(), -toPicture.m11());
    const double pixelsPerUnit = toPicture.m11();
    const QPointF baseEnd = toPicture.map(ToQt(figure->baseEnd));
    const QImage drawn = ShownPixels(*picture);
    const qreal ratio = picture->devicePixelRatioF();
    QCOMPARE(int(figure->apexes.size()), triangles);
    for (std::size_t index = 0; index < figure->apexes.size(); ++index) {
        const QPointF apex = toPicture.map(ToQt(figure->apexes[index]));
        const double distance = QLineF(baseEnd, apex).length();
        QVERIFY2(std::abs(distance - sideC.toDouble() * pixelsPerUnit) < 1,
                 qPrintable(QStringLiteral("apex %1 lies %2 pixels from the end of B, side C is %3")
                                .arg(index)
                                .arg(distance)
                                .arg(sideC.toDouble() * pixelsPerUnit)));
        const QPoint pixel = (apex * ratio).toPoint();
        QVERIFY(HasTint(drawn.pixelColor(pixel), index == 0 ? kFirstTriangle : kSecondTriangle));
    }
    QPolygonF outline = ToQt(figure->arc);
    outline << QPointF(0, 0) << ToQt(figure->armEnd);
    QVERIFY(kVisiblePart.contains(toPicture.map(outline).boundingRect()));
}

void TestAmbiguousFigure::pictures_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<AngleUnit>("unit");
    QTest::addColumn<QString>("sideB");
    QTest::addColumn<QString>("sideC");
    QTest::addColumn<int>("triangles"); // -1: the designed diagram stays
    QTest::addColumn<QString>("description");
    QTest::newRow("two triangles in degrees")
        << "30" << AngleUnit::Degrees << "10"
        << "6" << 2
        << Drawn("Two triangles fit: the third side is 11.9768803119659 or 5.34362864494324");
    QTest::newRow("two triangles in radians")
        << "0.5" << AngleUnit::Radians << "10"
        << "6" << 2
        << Drawn("Two triangles fit: the third side is 12.3834719657898 or 5.16817903518677");
    QTest::newRow("one triangle, the other candidate negative")
        << "0.5" << AngleUnit::Radians << "3"
        << "5" << 1 << Drawn("One triangle fits: the third side is 7.42141771316528");
    QTest::newRow("no real values: side C falls short of the arm")
        << "0.5" << AngleUnit::Radians << "10"
        << "4" << 0 << kNoTriangle;
    QTest::newRow("side C meets the arm's line only behind angle A")
        << "3" << AngleUnit::Radians << "5"
        << "1" << 0 << kNoTriangle;
    QTest::newRow("not drawable: side B negative")
        << "0.5" << AngleUnit::Radians << "-10"
        << "6" << -1
        << "Not drawn to scale: side B is not positive; the results are Negative Number and "
           "Negative Number";
    QTest::newRow("not drawable: side C zero, no real values")
        << "0.5" << AngleUnit::Radians << "3"
        << "0" << -1 << "Not drawn to scale: side C is not positive; there are no real values";
    QTest::newRow("not drawable: a straight angle in degrees")
        << "180" << AngleUnit::Degrees << "3"
        << "5" << -1
        << "Not drawn to scale: angle A is not strictly between 0 and 180°; the results are 2 and "
           "Negative Number";
    QTest::newRow("not drawable: an angle beyond a half turn in radians")
        << "4" << AngleUnit::Radians << "3"
        << "5" << -1
        << "Not drawn to scale: angle A is not strictly between 0 and π; the results are "
           "2.49386978149414 and Negative Number";
    QTest::newRow("not drawable: sides 5000 times apart")
        << "0.5" << AngleUnit::Radians << "1"
        << "5000" << -1
        << "Not drawn to scale: the lengths differ by more than 4000 times; the results are "
           "5000.87758255005 and Negative Number";
}

// A case drawn to scale shows the first triangle blue and the second orange, as many as fit, and
// side C's arc; a case that cannot be drawn faithfully keeps the designed diagram. The
// description says the same in words.
void TestAmbiguousFigure::pictures() {
    QFETCH(QString, angle);
    QFETCH(AngleUnit, unit);
    QFETCH(QString, sideB);
    QFETCH(QString, sideC);
    QFETCH(int, triangles);
    QFETCH(QString, description);
    const auto picture = PageLikePicture();
    picture->Show(Solved(angle, sideB, sideC, unit), Designed(unit));
    QCOMPARE(picture->accessibleDescription(), description);
    const QImage pixels = ShownPixels(*picture);
    const QImage diagram = DesignedDiagram(*picture);
    if (triangles < 0) {
        QVERIFY(!picture->figure().has_value());
        QCOMPARE(pixels, diagram);
        return;
    }
    QVERIFY(pixels != diagram);
    QCOMPARE(CountTint(pixels, pixels.rect(), kFirstTriangle) > 0, triangles >= 1);
    QCOMPARE(CountTint(pixels, pixels.rect(), kSecondTriangle) > 0, triangles == 2);
    QVERIFY(CountTint(pixels, pixels.rect(), kArc) > 0);
}

void TestAmbiguousFigure::rightTriangle_data() {
    QTest::addColumn<AmbiguousCase>("solved");
    QTest::addColumn<AngleUnit>("unit");
    QTest::addColumn<QString>("description");
    const QString right = QStringLiteral("One triangle fits, with a right angle where side C meets "
                                         "the other arm of angle A: the third side is %1");
    QTest::newRow("side C just reaches the arm at 30°")
        << Tangent(30, 10, 5, 8.66025447845459) << AngleUnit::Degrees
        << Drawn(right.arg("8.66025447845459"));
    QTest::newRow("side C just reaches the arm at 60°")
        << Tangent(60, 10, 8.660254f, 5) << AngleUnit::Degrees << Drawn(right.arg("5"));
    QTest::newRow("side C just reaches the arm, the angle in radians")
        << Tangent(0.5235988f, 10, 5, 8.66025352478027) << AngleUnit::Radians
        << Drawn(right.arg("8.66025352478027"));
    QTest::newRow("side C just reaches the arm's line behind angle A")
        << Tangent(120, 10, 8.660254f, -5) << AngleUnit::Degrees << kNoTriangle;
}

// The one right triangle of the tangent has its right angle marked at the apex where side C meets
// the arm; where the one candidate is negative, no triangle fits.
void TestAmbiguousFigure::rightTriangle() {
    QFETCH(AmbiguousCase, solved);
    QFETCH(AngleUnit, unit);
    QFETCH(QString, description);
    const auto picture = PageLikePicture();
    picture->Show(solved, Designed(unit));
    QCOMPARE(picture->accessibleDescription(), description);
    const std::optional<AmbiguousFigure> figure = picture->figure();
    QVERIFY(figure.has_value());
    const bool fits = (*solved.candidates)[0] > 0;
    QCOMPARE(int(figure->apexes.size()), fits ? 1 : 0);
    const QImage pixels = ShownPixels(*picture);
    QCOMPARE(CountTint(pixels, pixels.rect(), kFirstTriangle) > 0, fits);
    QCOMPARE(CountTint(pixels, pixels.rect(), kSecondTriangle), 0);
    if (!fits) {
        QVERIFY(figure->rightAngleMark.empty());
        return;
    }
    const QTransform toPicture = ToQt(figure->toPicture);
    const QPointF apex = toPicture.map(ToQt(figure->apexes[0]));
    const QPolygonF mark = toPicture.map(ToQt(figure->rightAngleMark));
    QCOMPARE(mark.size(), 3);
    const QLineF alongArm(apex, toPicture.map(QPointF(0, 0)));
    const QLineF alongSideC(apex, toPicture.map(ToQt(figure->baseEnd)));
    QVERIFY(std::abs(Turn(alongArm, alongSideC) - 90) < 0.01);
    QVERIFY(Turn(alongArm, QLineF(apex, mark[0])) < 0.01);
    QVERIFY(Turn(alongSideC, QLineF(apex, mark[2])) < 0.01);
    QVERIFY(QLineF(apex, mark[0]).length() > 2);
    QCOMPARE(mark[1], mark[0] + mark[2] - apex);
}

void TestAmbiguousFigure::lettersApart_data() {
    QTest::addColumn<AmbiguousCase>("solved");
    QTest::addColumn<AngleUnit>("unit");
    QTest::addColumn<QString>("letters"); // the letters that find room
    const auto degrees = [](const char* angle, const char* sideB, const char* sideC) {
        return Solved(angle, sideB, sideC, AngleUnit::Degrees);
    };
    QTest::newRow("two triangles") << degrees("30", "10", "6") << AngleUnit::Degrees << "ABC";
    QTest::newRow("one right triangle")
        << Tangent(30, 10, 5, 8.66025447845459) << AngleUnit::Degrees << "ABC";
    QTest::newRow("obtuse at 150°") << degrees("150", "10", "12") << AngleUnit::Degrees << "ABC";
    QTest::newRow("obtuse at 170°") << degrees("170", "10", "12") << AngleUnit::Degrees << "ABC";
    QTest::newRow("all but straight")
        << degrees("179.999", "10", "12") << AngleUnit::Degrees << "ABC";
    QTest::newRow("side C 3000 times side B")
        << degrees("30", "1", "3000") << AngleUnit::Degrees << "ABC";
    QTest::newRow("side B 3000 times side C")
        << degrees("30", "3000", "1") << AngleUnit::Degrees << "ABC";
    QTest::newRow("a sliver of an angle, the second apex by the corner")
        << degrees("0.05", "10", "9.99") << AngleUnit::Degrees << "ABC";
    QTest::newRow("all but straight in radians")
        << Solved("3.14", "10", "12", AngleUnit::Radians) << AngleUnit::Radians << "ABC";
}

// Each letter lies inside the picture, apart from the others and clear of the figure's lines, its
// dots and its filled triangle.
void TestAmbiguousFigure::lettersApart() {
    QFETCH(AmbiguousCase, solved);
    QFETCH(AngleUnit, unit);
    QFETCH(QString, letters);
    const auto picture = PageLikePicture();
    picture->Show(solved, Designed(unit));
    const std::optional<AmbiguousFigure> figure = picture->figure();
    QVERIFY(figure.has_value());
    const QList<FigureLetter> placed = picture->letters();
    QString shown;
    for (qsizetype index = 0; index < placed.size(); ++index) {
        const FigureLetter& letter = placed[index];
        shown += letter.letter;
        QVERIFY2(kVisiblePart.contains(letter.box), qPrintable(letter.letter));
        const QString overlap = OverlapOf(letter, *figure);
        QVERIFY2(overlap.isEmpty(), qPrintable(letter.letter + QLatin1Char(' ') + overlap));
        for (qsizetype other = 0; other < index; ++other) {
            QVERIFY2(!letter.box.intersects(placed[other].box),
                     qPrintable(letter.letter + QStringLiteral(" on ") + placed[other].letter));
        }
    }
    QCOMPARE(shown, letters);
}

HALVORIX_UI_TEST_MAIN(TestAmbiguousFigure)

#include "tst_ambiguous_figure.moc"
