// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ambiguous_case.h"
#include "core/calculation_settings.h"
#include "core/numeric.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QWidget>

#include <optional>
#include <variant>

class QPaintEvent;

namespace halvorix::ui {

// Why a solved case is not drawn to scale.
enum class Undrawable {
    NotFinite,
    SideBNotPositive,
    SideCNotPositive,
    AngleOutOfRange,
    LengthsTooUnequal,
};

// The triangles that fit a solved case: the third side of each, larger first. Where side C just
// reaches the other arm of angle A, the two candidates are one and the same length, and the one
// triangle they make has a right angle at its apex.
struct FittingTriangles {
    QList<double> thirdSides;
    bool rightAngled = false;
};

// The side-side-angle case in its own units: angle A at the origin, side B along the x axis and y
// upwards, with the one transform that fits it into a picture.
struct AmbiguousFigure {
    // The far end of side B, about which side C swings.
    QPointF baseEnd;
    // Where the drawn part of the other arm of angle A, a ray, ends.
    QPointF armEnd;
    // Where side C meets the arm: one apex for each triangle, in the order of their third sides.
    QList<QPointF> apexes;
    // The mark of the right angle at the one apex of a right-angled triangle: from a point on the
    // arm towards angle A, through the far corner of the little square, to a point on side C.
    // Empty for any other case.
    QPolygonF rightAngleMark;
    // Side C swung about the far end of B over the base line, from the base line to the right of
    // it round to the left.
    QPolygonF arc;
    // Into picture pixels, y downwards, with one scale for both axes.
    QTransform toPicture;
};

// Lays out the case with angle A in radians and sides B and C, and the triangles that fit it, to
// fit the area of a picture, or says why it cannot be drawn faithfully.
std::variant<AmbiguousFigure, Undrawable> LayOutAmbiguousCase(double angle, double sideB,
                                                              double sideC,
                                                              const FittingTriangles& triangles,
                                                              const QRectF& area);

// A letter that names a part of the figure, and the box of its ink in picture pixels.
struct FigureLetter {
    QString letter;
    QRectF box;
};

// The picture of the "Ambiguious Case" page. It shows the designed diagram until a calculation
// succeeds, then the case drawn to scale where it can be, and always says in its accessible
// description what it shows. It paints itself in the form's font at the device pixel ratio of
// whatever screen it is on.
class AmbiguousCasePicture : public QWidget {
    Q_OBJECT

public:
    explicit AmbiguousCasePicture(QWidget* parent = nullptr);

    // Shows a solved case whose angle was read under the settings, in their unit. The texts of its
    // candidates are the ones the result labels show, with the settings' decimal separator.
    void Show(const AmbiguousCase& solved, const CalculationSettings& settings);
    // Shows the designed diagram and its description again, as before the first calculation.
    void ShowDesigned();

    // The figure as it is drawn now; none while the designed diagram shows.
    std::optional<AmbiguousFigure> figure() const;

    // The letters as they are drawn now beside the figure; none while the designed diagram shows.
    QList<FigureLetter> letters() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What a case drawn to scale needs: the angle in radians, the two sides, the triangles that
    // fit and the texts of their third sides as the result labels show them, with the decimal
    // separator they are written with.
    struct DrawnCase {
        double angle;
        double sideB;
        double sideC;
        FittingTriangles triangles;
        QStringList thirdSides;
        char decimalSeparator;
    };

    std::variant<AmbiguousFigure, Undrawable> LayOut(const DrawnCase& drawn) const;

    std::optional<DrawnCase> m_drawn;
};

} // namespace halvorix::ui
