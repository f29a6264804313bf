/*
 * Computes a five-pointed star as plain geometry and colours, and paints it from that description.
 * StarPolygon supplies the corners, MakeGoldenStar adds ten shaded facets and the rim, and
 * PaintGoldenStar draws the result in that order, rim last. The icon functions choose centre and
 * radius for a square canvas, paint at one pixel to a unit and return straight ARGB.
 */
#include "star.h"

#include "canvas.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace painter {

namespace {

constexpr qreal InnerRatio = 0.40;  // a little fuller than the regular star, to read at 24 px

const QColor LightGold(0xff, 0xe8, 0x73);
const QColor DarkGold(0xd0, 0x8c, 0x00);
const QColor Rim(0x8a, 0x55, 0x00);
// The darkest blue of the About picture's sky.
const QColor NightBlue(0x0d, 0x1b, 0x4a);

QColor Mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace

// Corners go clockwise on screen in steps of 36 degrees, starting with the top point, and
// alternate between outer (even) and inner (odd). MakeGoldenStar relies on this order for its
// outward directions and its rim.
QPolygonF StarPolygon(QPointF centre, qreal outerRadius, qreal innerRadius) {
    QPolygonF star;
    for (int corner = 0; corner < 10; ++corner) {
        const qreal radius = corner % 2 == 0 ? outerRadius : innerRadius;
        const qreal angle = -std::numbers::pi / 2 + corner * std::numbers::pi / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

GoldenStar MakeGoldenStar(QPointF centre, qreal outerRadius) {
    GoldenStar star;
    star.outline = StarPolygon(centre, outerRadius, outerRadius * InnerRatio);
    star.fill = Mix(DarkGold, LightGold, 0.5);
    // The light comes from the upper left.
    const QPointF light(-0.6, -0.8);
    for (int corner = 0; corner < 10; ++corner) {
        const QPointF a = star.outline[corner];
        const QPointF b = star.outline[(corner + 1) % 10];
        const QPointF edge = b - a;
        const qreal length = std::hypot(edge.x(), edge.y());
        // Turns the edge by a quarter and makes it one unit long. With y pointing down and
        // clockwise corners this points away from the star: an edge running right gives (0, -1),
        // which is up.
        const QPointF outward(edge.y() / length, -edge.x() / length);
        // Both vectors have length 1, so the product lies between -1 and 1 and lit between 0 and
        // 1. A facet facing straight up gets 0.5 + 0.5 × 0.8 = 0.9, close to the light gold.
        const qreal lit = 0.5 + 0.5 * (outward.x() * light.x() + outward.y() * light.y());
        star.facets[static_cast<std::size_t>(corner)] = {{centre, a, b},
                                                         Mix(DarkGold, LightGold, lit)};
    }
    // Every edge lies as far from the centre, so moving each the rim's width
    // inwards gives the same star, smaller.
    const qreal rimWidth = std::max(1.0, outerRadius / 14);
    const QPointF a = star.outline[0] - centre;
    const QPointF b = star.outline[1] - centre;
    const QPointF edge = b - a;
    // The cross product is twice the area of the triangle of centre, a and b; divided by the
    // edge's length it gives the distance from the centre to the edge. For an outer radius of 28
    // that is about 9.19, the rim is 2 wide and shrink is about 0.78. The distance must exceed the
    // rim's width, which needs an outer radius above roughly 3.05.
    const qreal toEdge = std::abs(a.x() * b.y() - a.y() * b.x()) / std::hypot(edge.x(), edge.y());
    const qreal shrink = (toEdge - rimWidth) / toEdge;
    star.rim = Rim;
    star.rimInside = StarPolygon(centre, outerRadius * shrink, outerRadius * InnerRatio * shrink);
    return star;
}

void PaintGoldenStar(QPainter& painter, const GoldenStar& star) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // One fill under the facets, so that their antialiased seams cannot let
    // the background show through.
    painter.setPen(Qt::NoPen);
    painter.setBrush(star.fill);
    painter.drawPolygon(star.outline);
    for (const GoldenStar::Facet& facet : star.facets) {
        painter.setBrush(facet.colour);
        painter.drawPolygon(facet.corners.data(), static_cast<int>(facet.corners.size()));
    }

    QPainterPath rim;
    // With the odd-even rule the area inside both outlines counts as outside, so only the band
    // between them is filled.
    rim.setFillRule(Qt::OddEvenFill);
    rim.addPolygon(star.outline);
    rim.closeSubpath();
    rim.addPolygon(star.rimInside);
    rim.closeSubpath();
    painter.fillPath(rim, star.rim);
    painter.restore();
}

void PaintGoldenStar(QPainter& painter, QPointF centre, qreal outerRadius) {
    PaintGoldenStar(painter, MakeGoldenStar(centre, outerRadius));
}

GoldenStar IconStar(qreal size) {
    // The widest part of the star is between its two side points, 2 × outer × sin 72°, and this
    // makes it equal to size. The lower points reach less far down than the top point reaches up,
    // so the centre is lowered to even the margins: for 100, outer is about 52.6, the centre's y
    // about 55.0, and about 2.4 stays free above and below.
    const qreal outer = size / (2 * std::sin(2 * std::numbers::pi / 5));
    const qreal lowerReach = outer * std::cos(std::numbers::pi / 5);
    return MakeGoldenStar(QPointF(size / 2, size / 2 + (outer - lowerReach) / 2), outer);
}

QImage PaintStarIcon(int size) {
    QImage icon = NewCanvas(QSize(size, size), 1);
    QPainter painter(&icon);
    PaintGoldenStar(painter, IconStar(size));
    painter.end();
    return Straightened(icon);
}

QImage PaintMaskableStarIcon(int size) {
    QImage icon = NewCanvas(QSize(size, size), 1);
    QPainter painter(&icon);
    // The background fills the whole square, so the icon stays opaque right to the corners when it
    // is cut to another shape.
    painter.fillRect(QRect(0, 0, size, size), NightBlue);
    // Every point a little inside the kept circle, whose radius is 40 % of the size.
    const qreal half = size / 2.0;
    PaintGoldenStar(painter, QPointF(half, half), 0.38 * size);
    painter.end();
    return Straightened(icon);
}

}  // namespace painter
