#include "arrows_glyph.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace painter {

namespace {

const QPointF Centre(18, 17);
constexpr qreal Radius = 11;
constexpr qreal BandWidth = 4.5;
constexpr qreal HeadHalfWidth = 5;
constexpr qreal HeadLength = 32;  // degrees of the circle the head covers

// A point on the circle's plane: angle in degrees, counter-clockwise from
// three o'clock as on a clock face turned the usual mathematical way.
QPointF At(qreal degrees, qreal radius) {
    const qreal angle = degrees * std::numbers::pi / 180;
    return Centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
}

// One arrow: a band along the circle from `from` degrees, `sweep` degrees
// counter-clockwise, ending in a head that points on along the circle.
QPainterPath Arrow(qreal from, qreal sweep) {
    QPainterPath arc;
    const QRectF circle(Centre.x() - Radius, Centre.y() - Radius, 2 * Radius, 2 * Radius);
    arc.arcMoveTo(circle, from);
    arc.arcTo(circle, from, sweep);

    QPainterPathStroker stroker;
    stroker.setWidth(BandWidth);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath arrow = stroker.createStroke(arc);

    const qreal end = from + sweep;
    QPainterPath head;
    head.addPolygon(
        QPolygonF({At(end - 0.5, Radius - HeadHalfWidth), At(end - 0.5, Radius + HeadHalfWidth),
                   At(end + HeadLength, Radius)}));
    head.closeSubpath();
    return arrow.united(head).simplified();
}

void PaintArrow(QPainter& painter, const QPainterPath& arrow) {
    QLinearGradient green(0, 3, 0, 31);
    green.setColorAt(0, QColor(0x8a, 0xe0, 0x5e));
    green.setColorAt(1, QColor(0x1f, 0x8a, 0x2c));
    painter.fillPath(arrow, green);
    QPen outline(QColor(0x12, 0x5a, 0x1b), 1);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(arrow, outline);
}

}  // namespace

QImage PaintArrowsGlyph(int scale) {
    QImage glyph = NewCanvas(QSize(36, 34), scale);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    PaintArrow(painter, Arrow(15, 140));
    PaintArrow(painter, Arrow(195, 140));
    painter.end();
    return WhiteAsTransparent(Straightened(glyph));
}

}  // namespace painter
