// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ambiguous_case.h"
#include "core/numeric.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <optional>
#include <variant>

class QLabel;

namespace halvorix::ui {

// Why a solved case is not drawn to scale.
enum class Undrawable {
    NotFinite,
    SideBNotPositive,
    SideCNotPositive,
    AngleOutOfRange,
    LengthsTooUnequal,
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
    // Side C swung about the far end of B over the base line, from the base line to the right of
    // it round to the left.
    QPolygonF arc;
    // Into picture pixels, y downwards, with one scale for both axes.
    QTransform toPicture;
};

// Lays out the case with angle A in radians, sides B and C and the third side of each triangle
// (the positive candidates, larger first) to fit the area of a picture, or says why it cannot be
// drawn faithfully.
std::variant<AmbiguousFigure, Undrawable> LayOutAmbiguousCase(double angle, double sideB,
                                                              double sideC,
                                                              const QList<double>& thirdSides,
                                                              const QRectF& area);

// The picture of the "Ambiguious Case" page. It shows the designed diagram until a calculation
// succeeds, then the case drawn to scale where it can be, and always says in its accessible
// description what it shows. It draws at the device pixel ratio of the screen it is shown on.
class AmbiguousCasePicture : public QObject {
public:
    explicit AmbiguousCasePicture(QLabel* picture);

    // Shows a solved case whose angle was read in the given unit. The texts of its candidates are
    // the ones the result labels show.
    void Show(const AmbiguousCase& solved, AngleUnit unit);
    // Shows the designed diagram and its description again, as before the first calculation.
    void ShowDesigned();

    // The figure drawn; none while the designed diagram shows.
    const std::optional<AmbiguousFigure>& figure() const { return m_figure; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Draw();
    void ShowDesignedDiagram();

    QLabel* m_picture;
    std::optional<AmbiguousFigure> m_figure;
    // The texts of the triangles' third sides, in the order of the figure's apexes.
    QStringList m_thirdSides;
};

} // namespace halvorix::ui
