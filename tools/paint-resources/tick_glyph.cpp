/*
 * Paints a shaded green disc, then erases a tick from it, so that the background shows through.
 * The rim has to be stroked before the erasing, which also removes its inner half.
 */
#include "tick_glyph.h"

#include "canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRadialGradient>

namespace painter {

QImage PaintTickGlyph(int scale) {
    QImage glyph = NewCanvas(QSize(37, 36), scale);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    const QPointF centre(18.5, 18);
    constexpr qreal radius = 16.5;
    // The focal point lies up and left of the centre, so the disc looks lit from there.
    QRadialGradient green(centre, radius, QPointF(13, 11.5));
    green.setColorAt(0, QColor(0x9c, 0xea, 0x78));
    green.setColorAt(0.55, QColor(0x37, 0xa8, 0x44));
    green.setColorAt(1, QColor(0x1a, 0x6c, 0x25));
    painter.setBrush(green);
    painter.setPen(QPen(QColor(0x12, 0x55, 0x1b), 1));
    painter.drawEllipse(centre, radius, radius);

    QPainterPath tick;
    tick.moveTo(9.5, 18.5);
    tick.lineTo(15.5, 24.5);
    tick.lineTo(27.5, 11.5);

    QPainterPathStroker stroker;
    stroker.setWidth(4.5);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    // Simplified, so that the rim follows only the outer edge, not overlaps inside the stroke.
    const QPainterPath cut = stroker.createStroke(tick).simplified();

    // A darker rim first, so the cut-out reads as cut into the disc.
    QPen rim(QColor(0x16, 0x5e, 0x20), 2);
    rim.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(cut, rim);
    // Clear makes the covered pixels transparent; the black brush leaves no colour.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(cut, Qt::black);
    painter.end();
    return WhiteAsTransparent(Straightened(glyph));
}

}  // namespace painter
