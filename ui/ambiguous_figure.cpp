// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ambiguous_figure.h"

#include "core/number_text.h"

#include "ui/art.h"
#include "ui/shortened_number.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace halvorix::ui {

namespace {

// What the picture says to assistive technology and writes beside the figure.
constexpr char kPictureName[] = "Triangle picture";
constexpr char kDesignedDescription[] =
    "A triangle: angle A at the lower left, side B along the base and side C across from angle A";
constexpr char kTwoTriangles[] = "Two triangles fit: the third side is %1 or %2";
constexpr char kOneTriangle[] = "One triangle fits: the third side is %1";
constexpr char kNoTriangle[] = "No triangle fits: side C does not reach the other arm of angle A";
constexpr char kNoTriangleCaption[] = "No triangle fits";
constexpr char kNotDrawn[] = "Not drawn to scale: %1";
constexpr char kNotFinite[] = "a value is not finite";
constexpr char kSideBNotPositive[] = "side B is not positive";
constexpr char kSideCNotPositive[] = "side C is not positive";
constexpr char kAngleNotInDegreesRange[] = "angle A is not strictly between 0 and 180°";
constexpr char kAngleNotInRadiansRange[] = "angle A is not strictly between 0 and π";
constexpr char kLengthsTooUnequal[] = "the lengths differ by more than %1 times";
constexpr char kCornerLetter[] = "A";
constexpr char kBaseLetter[] = "B";
constexpr char kArcLetter[] = "C";

// Beyond this ratio of the longest to the shortest length the shortest is far below a pixel, and
// the figure would show less than the case holds.
constexpr int kLargestRatio = 4000;
// The drawn arm passes the farthest point of side C's circle along it by this factor, so that it
// reads as a ray going on past every apex.
constexpr double kArmReach = 1.15;
// The half circle of side C is drawn as this many straight pieces, each well under a pixel away
// from the true circle.
constexpr int kArcPieces = 128;

// The part of the picture control left of the group of boxes, the same as the designed diagram.
constexpr QSize kPictureSize(180, 180);
constexpr char kFontFamily[] = "DejaVu Sans";
constexpr int kFontPixelSize = 11;

// The legend above the figure: one row for each triangle, a line drawn as its third side is and
// the length, or one row saying that none fits.
constexpr double kLegendTop = 4;
constexpr double kRowHeight = 14;
constexpr double kRowLeft = 8;
constexpr double kRowRight = 176;
constexpr double kSampleWidth = 20;
constexpr double kTextIndent = 26;
// Room around the figure for the letters beside the corner and under the base line.
constexpr double kMargin = 14;
constexpr double kBottomMargin = 18;
constexpr double kLetterWidth = 20;
constexpr double kLetterHeight = 14;
constexpr double kLetterGap = 3;

constexpr double kApexRadius = 2.5;
constexpr double kBarbLength = 7;
constexpr double kBarbAngle = 25; // degrees either side of the ray

const QColor kInk(0, 0, 0);
const QColor kArcInk(0, 130, 0);

// The first triangle is drawn solid and filled, the second dashed in another colour.
struct TriangleStyle {
    QColor ink;
    Qt::PenStyle line;
    QColor fill;
};
const TriangleStyle kTriangleStyles[] = {
    {QColor(0, 70, 200), Qt::SolidLine, QColor(0, 70, 200, 48)},
    {QColor(220, 90, 0), Qt::DashLine, QColor(Qt::transparent)},
};

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

std::optional<Undrawable> WhyUndrawable(double angle, double sideB, double sideC,
                                        const QList<double>& thirdSides) {
    const QList<double> lengths = QList<double>{sideB, sideC} + thirdSides;
    const auto finite = [](double value) { return std::isfinite(value); };
    if (!std::isfinite(angle) || !std::all_of(lengths.begin(), lengths.end(), finite)) {
        return Undrawable::NotFinite;
    }
    if (!(sideB > 0)) {
        return Undrawable::SideBNotPositive;
    }
    if (!(sideC > 0)) {
        return Undrawable::SideCNotPositive;
    }
    if (!(angle > 0 && angle < std::numbers::pi)) {
        return Undrawable::AngleOutOfRange;
    }
    const auto [shortest, longest] = std::minmax_element(lengths.begin(), lengths.end());
    if (*longest > kLargestRatio * *shortest) {
        return Undrawable::LengthsTooUnequal;
    }
    return std::nullopt;
}

// Maps a box in the case's units, y upwards, onto the middle of an area of the picture, y
// downwards, as large as one scale for both axes allows.
QTransform Fitted(const QRectF& box, const QRectF& area) {
    const double scale = std::min(area.width() / box.width(), area.height() / box.height());
    return QTransform(scale, 0, 0, -scale, area.center().x() - scale * box.center().x(),
                      area.center().y() + scale * box.center().y());
}

// The area of the picture left to the figure under a legend of so many rows.
QRectF FigureArea(qsizetype legendRows) {
    const double top = kLegendTop + double(legendRows) * kRowHeight + kMargin;
    return QRectF(kMargin, top, kPictureSize.width() - 2 * kMargin,
                  kPictureSize.height() - top - kBottomMargin);
}

QString WhyNotDrawn(Undrawable reason, AngleUnit unit) {
    switch (reason) {
    case Undrawable::NotFinite:
        return Text(kNotFinite);
    case Undrawable::SideBNotPositive:
        return Text(kSideBNotPositive);
    case Undrawable::SideCNotPositive:
        return Text(kSideCNotPositive);
    case Undrawable::AngleOutOfRange:
        return Text(unit == AngleUnit::Degrees ? kAngleNotInDegreesRange : kAngleNotInRadiansRange);
    case Undrawable::LengthsTooUnequal:
        return Text(kLengthsTooUnequal).arg(kLargestRatio);
    }
    return QString();
}

QString Described(const QStringList& thirdSides) {
    switch (thirdSides.size()) {
    case 0:
        return Text(kNoTriangle);
    case 1:
        return Text(kOneTriangle).arg(thirdSides[0]);
    default:
        return Text(kTwoTriangles).arg(thirdSides[0], thirdSides[1]);
    }
}

// Every single real strictly between 0 and 180 becomes a double strictly between 0 and π, and no
// other does, so the figure's check of the angle holds in either unit.
double Radians(float angle, AngleUnit unit) {
    return unit == AngleUnit::Degrees ? angle * (std::numbers::pi / 180) : angle;
}

// The triangles of a solved case: its positive candidates, with the texts the labels show.
struct Triangles {
    QList<double> thirdSides;
    QStringList texts;
};

Triangles TrianglesOf(const AmbiguousCase& solved) {
    Triangles triangles;
    const TextPairOrNotice outcome = AmbiguousCaseTexts(solved);
    const auto* texts = std::get_if<TextPair>(&outcome);
    if (texts == nullptr) {
        return triangles;
    }
    const std::string* candidateTexts[] = {&texts->first, &texts->second};
    for (std::size_t index = 0; index < solved.candidates->size(); ++index) {
        const double candidate = (*solved.candidates)[index];
        if (candidate > 0) {
            triangles.thirdSides << candidate;
            triangles.texts << QString::fromStdString(*candidateTexts[index]);
        }
    }
    return triangles;
}

QFont PictureFont() {
    QFont font(Text(kFontFamily));
    font.setPixelSize(kFontPixelSize);
    return font;
}

// The arm of angle A: a line from the corner with a barbed tip, since it goes on.
void DrawRay(QPainter& painter, const QPointF& corner, const QPointF& tip) {
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(corner, tip);
    const double backwards = QLineF(tip, corner).angle();
    for (const double side : {kBarbAngle, -kBarbAngle}) {
        painter.drawLine(QLineF::fromPolar(kBarbLength, backwards + side).translated(tip));
    }
}

// A letter box centred under the middle of a piece of the base line.
QRectF UnderMiddle(const QPointF& from, const QPointF& to) {
    const QPointF middle = (from + to) / 2;
    return QRectF(middle.x() - kLetterWidth / 2, middle.y() + kLetterGap, kLetterWidth,
                  kLetterHeight);
}

// "A" left of the corner, "B" under side B and "C" under the radius of side C's arc.
void DrawLetters(QPainter& painter, const QPointF& corner, const QPointF& baseEnd,
                 const QPointF& radiusEnd) {
    painter.setPen(kInk);
    const QRectF beforeCorner(corner.x() - kLetterGap - kLetterWidth,
                              corner.y() - kLetterHeight / 2, kLetterWidth, kLetterHeight);
    painter.drawText(beforeCorner, Qt::AlignRight | Qt::AlignVCenter, Text(kCornerLetter));
    painter.drawText(UnderMiddle(corner, baseEnd), Qt::AlignHCenter | Qt::AlignTop,
                     Text(kBaseLetter));
    painter.drawText(UnderMiddle(baseEnd, radiusEnd), Qt::AlignHCenter | Qt::AlignTop,
                     Text(kArcLetter));
}

// Each length is shortened as the result labels shorten theirs, to the room of its row.
void DrawLegend(QPainter& painter, const QStringList& thirdSides) {
    const auto row = [](qsizetype index) {
        return QRectF(kRowLeft, kLegendTop + double(index) * kRowHeight, kRowRight - kRowLeft,
                      kRowHeight);
    };
    if (thirdSides.isEmpty()) {
        painter.setPen(kInk);
        painter.drawText(row(0), Qt::AlignLeft | Qt::AlignVCenter, Text(kNoTriangleCaption));
        return;
    }
    for (qsizetype index = 0; index < thirdSides.size(); ++index) {
        const TriangleStyle& style = kTriangleStyles[index];
        const QRectF place = row(index);
        const double middle = place.center().y();
        painter.setPen(QPen(style.ink, 2, style.line, Qt::FlatCap));
        painter.drawLine(QPointF(place.left(), middle),
                         QPointF(place.left() + kSampleWidth, middle));
        const QRectF textPlace = place.adjusted(kTextIndent, 0, 0, 0);
        painter.setPen(kInk);
        const QFontMetrics metrics = painter.fontMetrics();
        const TextWidth width = [&metrics](const QString& text) {
            return metrics.horizontalAdvance(text);
        };
        painter.drawText(textPlace, Qt::AlignLeft | Qt::AlignVCenter,
                         ShortenedNumberText(thirdSides[index],
                                             QChar::fromLatin1(DecimalSeparator()), width,
                                             int(textPlace.width())));
    }
}

// The figure in picture pixels: side C's arc with its radius along the base line, the arm, side B,
// then each triangle with its apex marked, the letters and the legend.
QImage DrawFigure(const AmbiguousFigure& figure, const QStringList& thirdSides, qreal ratio) {
    QImage canvas = art::Canvas(kPictureSize, Qt::white, ratio);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(PictureFont());
    const QTransform& toPicture = figure.toPicture;
    const QPointF corner = toPicture.map(QPointF(0, 0));
    const QPointF baseEnd = toPicture.map(figure.baseEnd);
    const QPointF radiusEnd = toPicture.map(figure.arc.first());
    QList<QPointF> apexes;
    for (const QPointF& apex : figure.apexes) {
        apexes << toPicture.map(apex);
    }

    if (!apexes.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTriangleStyles[0].fill);
        painter.drawPolygon(QPolygonF{corner, baseEnd, apexes[0]});
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(QPen(kArcInk, 1.5));
    painter.drawPolyline(toPicture.map(figure.arc));
    painter.setPen(QPen(kArcInk, 1, Qt::DotLine));
    painter.drawLine(baseEnd, radiusEnd);
    DrawRay(painter, corner, toPicture.map(figure.armEnd));
    painter.setPen(QPen(kInk, 2));
    painter.drawLine(corner, baseEnd);
    for (qsizetype index = 0; index < apexes.size(); ++index) {
        const TriangleStyle& style = kTriangleStyles[index];
        painter.setPen(QPen(style.ink, 2, style.line, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{corner, apexes[index], baseEnd});
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.ink);
        painter.drawEllipse(apexes[index], kApexRadius, kApexRadius);
        painter.setBrush(Qt::NoBrush);
    }
    DrawLetters(painter, corner, baseEnd, radiusEnd);
    DrawLegend(painter, thirdSides);
    return canvas;
}

} // namespace

std::variant<AmbiguousFigure, Undrawable> LayOutAmbiguousCase(double angle, double sideB,
                                                              double sideC,
                                                              const QList<double>& thirdSides,
                                                              const QRectF& area) {
    if (const std::optional<Undrawable> reason = WhyUndrawable(angle, sideB, sideC, thirdSides)) {
        return *reason;
    }
    const QPointF along(std::cos(angle), std::sin(angle));
    AmbiguousFigure figure;
    figure.baseEnd = QPointF(sideB, 0);
    // Side C's circle reaches no farther than B·cos A + C along the arm, so every apex lies
    // before the arm's end.
    figure.armEnd = along * (kArmReach * std::max(sideB, sideB * along.x() + sideC));
    for (const double thirdSide : thirdSides) {
        figure.apexes << along * thirdSide;
    }
    for (int piece = 0; piece <= kArcPieces; ++piece) {
        const double turn = std::numbers::pi * piece / kArcPieces;
        figure.arc << figure.baseEnd + sideC * QPointF(std::cos(turn), std::sin(turn));
    }
    // The arc spans the base line from B − C to B + C; the corner and the arm's end complete
    // what is drawn, the apexes lying on the arm.
    QPolygonF drawn = figure.arc;
    drawn << QPointF(0, 0) << figure.armEnd;
    figure.toPicture = Fitted(drawn.boundingRect(), area);
    return figure;
}

AmbiguousCasePicture::AmbiguousCasePicture(QLabel* picture) : QObject(picture), m_picture(picture) {
    m_picture->setAccessibleName(Text(kPictureName));
    m_picture->setAccessibleDescription(Text(kDesignedDescription));
    // Installed after the form's own handling of pictures, so it runs first: a figure drawn anew at
    // the new ratio is one the form leaves alone.
    m_picture->installEventFilter(this);
}

void AmbiguousCasePicture::Show(const AmbiguousCase& solved, AngleUnit unit) {
    const Triangles triangles = TrianglesOf(solved);
    const auto laidOut = LayOutAmbiguousCase(
        Radians(solved.angle, unit), solved.sideB, solved.sideC, triangles.thirdSides,
        FigureArea(std::max<qsizetype>(1, triangles.texts.size())));
    if (const auto* reason = std::get_if<Undrawable>(&laidOut)) {
        ShowDesignedDiagram();
        m_picture->setAccessibleDescription(Text(kNotDrawn).arg(WhyNotDrawn(*reason, unit)));
        return;
    }
    m_figure = std::get<AmbiguousFigure>(laidOut);
    m_thirdSides = triangles.texts;
    Draw();
    m_picture->setAccessibleDescription(Described(m_thirdSides));
}

void AmbiguousCasePicture::ShowDesigned() {
    ShowDesignedDiagram();
    m_picture->setAccessibleDescription(Text(kDesignedDescription));
}

bool AmbiguousCasePicture::eventFilter(QObject* watched, QEvent* event) {
    const bool newRatio =
        event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal;
    if (watched == m_picture && newRatio && m_figure &&
        m_picture->pixmap().devicePixelRatio() != m_picture->devicePixelRatioF()) {
        Draw();
    }
    return QObject::eventFilter(watched, event);
}

void AmbiguousCasePicture::Draw() {
    m_picture->setPixmap(
        QPixmap::fromImage(DrawFigure(*m_figure, m_thirdSides, m_picture->devicePixelRatioF())));
}

void AmbiguousCasePicture::ShowDesignedDiagram() {
    m_figure.reset();
    m_thirdSides.clear();
    m_picture->setPixmap(art::TriangleDiagram(m_picture->devicePixelRatioF()));
}

} // namespace halvorix::ui
