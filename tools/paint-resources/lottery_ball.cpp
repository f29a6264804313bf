/*
 * Paints one ball in three layers, each covering part of the one before: an offset shadow, the
 * shaded sphere, and a pale disc carrying the number. All sizes but the one-unit outline derive
 * from the radius, so the ball keeps its proportions at any size. The painter's state is saved and
 * restored around the work.
 */
#include "lottery_ball.h"

#include "stroke_digits.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

namespace painter {

void PaintLotteryBall(QPainter& painter, QPointF centre, qreal radius, const QColor& colour,
                      int number) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // A soft shadow below and to the right.
    QRadialGradient shadow(centre + QPointF(radius * 0.25, radius * 0.35), radius * 1.15);
    shadow.setColorAt(0.7, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre + QPointF(radius * 0.25, radius * 0.35), radius * 1.15,
                        radius * 1.15);

    // The gradient's focal point lies about 0.6 of the radius from the centre, towards the upper
    // left. It has to stay inside the circle for the shading to spread from it over the whole
    // ball.
    const QPointF highlight = centre + QPointF(-radius * 0.4, -radius * 0.45);
    QRadialGradient shine(centre, radius, highlight);
    shine.setColorAt(0, colour.lighter(175));
    shine.setColorAt(0.45, colour);
    shine.setColorAt(1, colour.darker(190));
    painter.setBrush(shine);
    painter.setPen(QPen(colour.darker(250), 1));
    painter.drawEllipse(centre, radius, radius);

    const qreal label = radius * 0.58;
    QRadialGradient paper(centre, label, centre - QPointF(label * 0.3, label * 0.3));
    paper.setColorAt(0, QColor(0xff, 0xff, 0xff));
    paper.setColorAt(1, QColor(0xe4, 0xe8, 0xee));
    painter.setBrush(paper);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, label, label);

    const QPainterPath digits = NumberStrokes(number);
    const qreal scale = label * 0.95 / 10;
    const QRectF box = digits.boundingRect();
    // A point is scaled first and moved second, which is why the offsets are multiplied by scale.
    // Horizontally the digits' bounding box is centred; vertically their y = 5 lands on the ball's
    // centre.
    QTransform place;
    place.translate(centre.x() - box.center().x() * scale, centre.y() - 5 * scale);
    place.scale(scale, scale);
    painter.setPen(
        QPen(QColor(0x1a, 0x23, 0x5a), 1.7 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(place.map(digits));
    painter.restore();
}

}  // namespace painter
