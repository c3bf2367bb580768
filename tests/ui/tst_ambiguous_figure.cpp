// SPDX-License-Identifier: GPL-3.0-or-later
// The ambiguous case drawn to scale: where the figure puts its apexes, and what the picture shows
// and says for each kind of case.
#include "core/ambiguous_case.h"
#include "tests/ui/test_support.h"
#include "ui/ambiguous_figure.h"
#include "ui/art.h"

#include <QImage>
#include <QLabel>
#include <QLineF>

#include <cmath>
#include <limits>

using halvorix::AngleUnit;
using halvorix::SolveAmbiguousCase;
using halvorix::ui::AmbiguousCasePicture;
using halvorix::ui::AmbiguousFigure;
using halvorix::ui::LayOutAmbiguousCase;
using halvorix::ui::Undrawable;

namespace {

// The picture control of the page: its size, and the designed diagram it starts with.
constexpr QSize kPictureControlSize(185, 185);
// The part of it left of the group of boxes.
const QRectF kVisiblePart(0, 0, 180, 180);

enum class Tint { FirstTriangle, SecondTriangle, Arc };

// Broad colour classes, so that the checks hold for any antialiasing: the first triangle is blue,
// the second orange, side C's arc green.
bool HasTint(const QColor& colour, Tint tint) {
    const int hue = colour.hsvHue();
    if (colour.saturation() < 150 || colour.value() < 100) {
        return false;
    }
    switch (tint) {
    case Tint::FirstTriangle:
        return hue >= 205 && hue <= 235;
    case Tint::SecondTriangle:
        return hue >= 15 && hue <= 35;
    case Tint::Arc:
        return hue >= 100 && hue <= 140;
    }
    return false;
}

int CountTint(const QImage& pixels, Tint tint) {
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            count += HasTint(pixels.pixelColor(x, y), tint) ? 1 : 0;
        }
    }
    return count;
}

QImage Pixels(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A picture control like the page's, showing a case typed as the boxes would hold it.
class ShownCase {
public:
    ShownCase(const QString& angle, const QString& sideB, const QString& sideC, AngleUnit unit) {
        m_label.resize(kPictureControlSize);
        m_label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_label.setPixmap(halvorix::art::TriangleDiagram(m_label.devicePixelRatioF()));
        m_picture = new AmbiguousCasePicture(&m_label);
        m_picture->Show(
            SolveAmbiguousCase(angle.toStdString(), sideB.toStdString(), sideC.toStdString(), unit),
            unit);
    }
    const QLabel& label() const { return m_label; }
    const AmbiguousCasePicture& picture() const { return *m_picture; }

private:
    QLabel m_label;
    AmbiguousCasePicture* m_picture; // owned by the label
};

} // namespace

Q_DECLARE_METATYPE(AngleUnit)
Q_DECLARE_METATYPE(Undrawable)

class TestAmbiguousFigure : public QObject {
    Q_OBJECT

private slots:
    void apexesOnSideC_data();
    void apexesOnSideC();
    void pictures_data();
    void pictures();
    void notFinite_data();
    void notFinite();
};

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
    const ShownCase shown(angle, sideB, sideC, unit);
    QVERIFY(shown.picture().figure().has_value());
    const AmbiguousFigure& figure = *shown.picture().figure();
    const QTransform& toPicture = figure.toPicture;
    QCOMPARE(toPicture.type(), QTransform::TxScale);
    QCOMPARE(toPicture.m22(), -toPicture.m11());
    const double pixelsPerUnit = toPicture.m11();
    const QPointF baseEnd = toPicture.map(figure.baseEnd);
    const QImage drawn = Pixels(shown.label().pixmap());
    const qreal ratio = shown.label().pixmap().devicePixelRatio();
    QCOMPARE(figure.apexes.size(), triangles);
    for (qsizetype index = 0; index < figure.apexes.size(); ++index) {
        const QPointF apex = toPicture.map(figure.apexes[index]);
        const double distance = QLineF(baseEnd, apex).length();
        QVERIFY2(std::abs(distance - sideC.toDouble() * pixelsPerUnit) < 1,
                 qPrintable(QStringLiteral("apex %1 lies %2 pixels from the end of B, side C is %3")
                                .arg(index)
                                .arg(distance)
                                .arg(sideC.toDouble() * pixelsPerUnit)));
        const QPoint pixel = (apex * ratio).toPoint();
        QVERIFY(HasTint(drawn.pixelColor(pixel),
                        index == 0 ? Tint::FirstTriangle : Tint::SecondTriangle));
    }
    QPolygonF outline = figure.arc;
    outline << QPointF(0, 0) << figure.armEnd;
    QVERIFY(kVisiblePart.contains(toPicture.map(outline).boundingRect()));
}

void TestAmbiguousFigure::pictures_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<AngleUnit>("unit");
    QTest::addColumn<QString>("sideB");
    QTest::addColumn<QString>("sideC");
    QTest::addColumn<int>("triangles"); // -1: the designed diagram stays
    QTest::addColumn<QString>("description");
    const QString noTriangle =
        QStringLiteral("No triangle fits: side C does not reach the other arm of angle A");
    QTest::newRow("two triangles in degrees")
        << "30" << AngleUnit::Degrees << "10"
        << "6" << 2 << "Two triangles fit: the third side is 11.9768803119659 or 5.34362864494324";
    QTest::newRow("two triangles in radians")
        << "0.5" << AngleUnit::Radians << "10"
        << "6" << 2 << "Two triangles fit: the third side is 12.3834719657898 or 5.16817903518677";
    QTest::newRow("one triangle, the other candidate negative")
        << "0.5" << AngleUnit::Radians << "3"
        << "5" << 1 << "One triangle fits: the third side is 7.42141771316528";
    QTest::newRow("no real values: side C falls short of the arm")
        << "0.5" << AngleUnit::Radians << "10"
        << "4" << 0 << noTriangle;
    QTest::newRow("side C meets the arm's line only behind angle A")
        << "3" << AngleUnit::Radians << "5"
        << "1" << 0 << noTriangle;
    QTest::newRow("not drawable: side B negative")
        << "0.5" << AngleUnit::Radians << "-10"
        << "6" << -1 << "Not drawn to scale: side B is not positive";
    QTest::newRow("not drawable: side C zero, no real values")
        << "0.5" << AngleUnit::Radians << "3"
        << "0" << -1 << "Not drawn to scale: side C is not positive";
    QTest::newRow("not drawable: a straight angle in degrees")
        << "180" << AngleUnit::Degrees << "3"
        << "5" << -1 << "Not drawn to scale: angle A is not strictly between 0 and 180°";
    QTest::newRow("not drawable: an angle beyond a half turn in radians")
        << "4" << AngleUnit::Radians << "3"
        << "5" << -1 << "Not drawn to scale: angle A is not strictly between 0 and π";
    QTest::newRow("not drawable: sides 5000 times apart")
        << "0.5" << AngleUnit::Radians << "1"
        << "5000" << -1 << "Not drawn to scale: the lengths differ by more than 4000 times";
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
    const ShownCase shown(angle, sideB, sideC, unit);
    QCOMPARE(shown.label().accessibleDescription(), description);
    const QPixmap& picture = shown.label().pixmap();
    QCOMPARE(picture.deviceIndependentSize(), kVisiblePart.size());
    QCOMPARE(picture.devicePixelRatio(), shown.label().devicePixelRatioF());
    const QImage pixels = Pixels(picture);
    const QImage diagram = Pixels(halvorix::art::TriangleDiagram(picture.devicePixelRatio()));
    if (triangles < 0) {
        QVERIFY(!shown.picture().figure().has_value());
        QCOMPARE(pixels, diagram);
        return;
    }
    QVERIFY(pixels != diagram);
    QCOMPARE(CountTint(pixels, Tint::FirstTriangle) > 0, triangles >= 1);
    QCOMPARE(CountTint(pixels, Tint::SecondTriangle) > 0, triangles == 2);
    QVERIFY(CountTint(pixels, Tint::Arc) > 0);
}

// Values the calculator never gives, which the figure refuses all the same.
void TestAmbiguousFigure::notFinite_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("sideB");
    QTest::addColumn<double>("sideC");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("infinite side B") << 0.5 << infinity << 6.0;
    QTest::newRow("angle not a number") << std::numeric_limits<double>::quiet_NaN() << 10.0 << 6.0;
}

void TestAmbiguousFigure::notFinite() {
    QFETCH(double, angle);
    QFETCH(double, sideB);
    QFETCH(double, sideC);
    const auto laidOut = LayOutAmbiguousCase(angle, sideB, sideC, {}, kVisiblePart);
    QVERIFY(std::holds_alternative<Undrawable>(laidOut));
    QCOMPARE(std::get<Undrawable>(laidOut), Undrawable::NotFinite);
}

HALVORIX_UI_TEST_MAIN(TestAmbiguousFigure)

#include "tst_ambiguous_figure.moc"
