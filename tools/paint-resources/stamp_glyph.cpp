/*
 * Draws a stamp and then removes a lightning bolt from it. The paper shape is a rectangle minus a
 * ring of circles; frame and bolt edge are painted over it, and the bolt's inside is erased last
 * so that nothing covers the hole. The finished canvas is converted to straight ARGB before white
 * is made transparent.
 */
#include "stamp_glyph.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

namespace painter {

namespace {

// Round bites along every edge, as where a stamp was torn off its sheet.
QPainterPath Perforations(const QRectF& body, int across, int down, qreal radius) {
    QPainterPath holes;
    for (int i = 0; i <= across; ++i) {
        // Dividing the edge evenly puts a hole on both corners. For the 29 × 25 body, 8 and 7
        // steps give spacings of about 3.63 and 3.57 units, near enough to look equal.
        const qreal x = body.left() + body.width() * i / across;
        holes.addEllipse(QPointF(x, body.top()), radius, radius);
        holes.addEllipse(QPointF(x, body.bottom()), radius, radius);
    }
    for (int i = 0; i <= down; ++i) {
        const qreal y = body.top() + body.height() * i / down;
        holes.addEllipse(QPointF(body.left(), y), radius, radius);
        holes.addEllipse(QPointF(body.right(), y), radius, radius);
    }
    return holes;
}

QPolygonF Bolt() {
    return QPolygonF({{18.0, 4.0},
                      {23.5, 4.0},
                      {18.5, 11.5},
                      {22.5, 11.5},
                      {12.0, 23.0},
                      {14.5, 15.0},
                      {10.0, 15.0}});
}

}  // namespace

QImage PaintStampGlyph(int scale) {
    QImage glyph = NewCanvas(QSize(32, 28), scale);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    const QRectF body(1.5, 1.5, 29, 25);
    QPainterPath stamp;
    stamp.addRect(body);
    stamp = stamp.subtracted(Perforations(body, 8, 7, 1.3));

    QLinearGradient paper(body.topLeft(), body.bottomRight());
    paper.setColorAt(0, QColor(0xa8, 0x98, 0x84));
    paper.setColorAt(1, QColor(0x6c, 0x5c, 0x4c));
    painter.fillPath(stamp, paper);
    painter.setPen(QPen(QColor(0x4a, 0x3e, 0x32), 1));
    painter.drawPath(stamp);

    // The printed frame inside the perforation.
    painter.setPen(QPen(QColor(0xd4, 0xc6, 0xb2), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(5.5, 5.5, 21, 17));

    const QPolygonF bolt = Bolt();
    // The pen is centred on the outline, one unit to each side. Clearing the polygon afterwards
    // removes the inner half and leaves a dark edge one unit wide around the hole.
    QPen edge(QColor(0x3c, 0x30, 0x26), 2);
    edge.setJoinStyle(Qt::MiterJoin);
    painter.setPen(edge);
    painter.drawPolygon(bolt);
    // Clear mode makes the covered pixels transparent whatever the brush's colour; the brush only
    // has to be a solid one.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(bolt);
    // Painting must be finished before the picture's pixels are read.
    painter.end();
    return WhiteAsTransparent(Straightened(glyph));
}

}  // namespace painter
