/*
 * Paints the whole night scene from a layout that the caller supplies. PaintNightScene maps scene
 * units onto the pixels once, then calls the helpers from back to front, so each later layer
 * covers the earlier ones. The table of drawn balls is shared: the ticket crosses out its numbers
 * and the final loop paints the same entries as balls, so the two cannot disagree. The ticket is
 * drawn in coordinates of its own and restores the painter afterwards, since the balls are placed
 * in scene units.
 */
#include "lottery_scene.h"

#include "lottery_ball.h"
#include "star.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QRectF>

#include <array>

namespace painter {

namespace {

struct DrawnBall {
    int number;
    QColor colour;
};

// The position in this table is the index handed to the scene's ballCentre, so reordering entries
// moves balls to other places. Numbers must lie between 1 and 54 to fall on a cell of the ticket.
const std::array<DrawnBall, 6> DrawnBalls = {{{3, QColor(0xe5, 0x39, 0x35)},
                                              {11, QColor(0xfb, 0x8c, 0x00)},
                                              {19, QColor(0xf2, 0xc2, 0x0f)},
                                              {27, QColor(0x43, 0xa0, 0x47)},
                                              {40, QColor(0x1e, 0x88, 0xe5)},
                                              {54, QColor(0x8e, 0x24, 0xaa)}}};

// A night-blue sky filling `size`, darkest at the top, with `twinkles`.
void PaintNightSky(QPainter& painter, QSizeF size, std::span<const Twinkle> twinkles) {
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x0d, 0x1b, 0x4a));
    sky.setColorAt(0.6, QColor(0x1f, 0x3f, 0x96));
    sky.setColorAt(1, QColor(0x2c, 0x5c, 0xc0));
    painter.fillRect(QRectF(QPointF(0, 0), size), sky);

    for (const auto& [x, y, twinkleSize] : twinkles) {
        QPainterPath twinkle;
        // Four curves join the tips of the arms. Each uses the centre as its control point, which
        // pulls the sides inwards and leaves a thin four-pointed sparkle. A size of 1.5 gives arms
        // 3 units long.
        twinkle.moveTo(x, y - twinkleSize * 2);
        twinkle.quadTo(x, y, x + twinkleSize * 2, y);
        twinkle.quadTo(x, y, x, y + twinkleSize * 2);
        twinkle.quadTo(x, y, x - twinkleSize * 2, y);
        twinkle.quadTo(x, y, x, y - twinkleSize * 2);
        painter.fillPath(twinkle, QColor(0xff, 0xf6, 0xd0, 220));
    }
}

// The golden star of `starRadius` in a soft yellow glow of `glowRadius`.
void PaintGlowingStar(QPainter& painter, QPointF centre, qreal glowRadius, qreal starRadius) {
    QRadialGradient glow(centre, glowRadius);
    glow.setColorAt(0, QColor(0xff, 0xe0, 0x70, 150));
    glow.setColorAt(1, QColor(0xff, 0xe0, 0x70, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, glowRadius, glowRadius);
    PaintGoldenStar(painter, centre + QPointF(0, 3), starRadius);
}

// A mark like one made with a pen: two strokes, slightly uneven.
void PaintCross(QPainter& painter, const QRectF& cell) {
    painter.setPen(QPen(QColor(0x1a, 0x3c, 0xb0), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cell.topLeft() + QPointF(2.5, 2), cell.bottomRight() - QPointF(2, 1.5));
    painter.drawLine(cell.topRight() + QPointF(-2.5, 1.5), cell.bottomLeft() + QPointF(2, -2));
}

// A red stub with the star, parted by perforation holes from 54 numbered
// cells, the drawn balls' numbers crossed.
void PaintLotteryTicket(QPainter& painter, QPointF centre, qreal degrees, qreal scale) {
    painter.save();
    // The order matters: with the move first, the ticket turns and grows about its own origin,
    // which stays at `centre` whatever the angle and scale.
    painter.translate(centre);
    painter.rotate(degrees);
    if (scale != 1) {
        painter.scale(scale, scale);
    }
    // The origin is the middle from left to right, but the rectangle runs from y = -40 to 42, so
    // its vertical middle is y = 1. The stub's star is placed at that height.
    const QRectF ticket(-112, -40, 224, 82);

    QPainterPath shape;
    shape.addRoundedRect(ticket, 5, 5);
    painter.fillPath(shape.translated(3, 4), QColor(0, 0, 0, 80));
    painter.fillPath(shape, QColor(0xff, 0xf8, 0xe6));
    painter.setPen(QPen(QColor(0xb8, 0xa4, 0x84), 1));
    painter.drawPath(shape);

    // The stub, red, parted from the rest by a row of perforation holes.
    QPainterPath stub;
    // The stub is a plain rectangle; intersecting it with the ticket's shape gives it the rounded
    // corners on the left.
    stub.addRect(QRectF(ticket.left(), ticket.top(), 34, ticket.height()));
    painter.fillPath(stub.intersected(shape), QColor(0xd3, 0x2f, 0x2f));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xf8, 0xe6));
    // The holes run from y = -35 in steps of 6 to y = 37, thirteen in all, and are filled with the
    // ticket's paper colour rather than cut through it.
    for (qreal y = ticket.top() + 5; y < ticket.bottom() - 2; y += 6) {
        painter.drawEllipse(QPointF(ticket.left() + 34, y), 1.2, 1.2);
    }
    PaintGoldenStar(painter, QPointF(ticket.left() + 17, 1), 11);

    // Fifty-four cells, nine to a row, numbered left to right.
    constexpr int columns = 9;
    constexpr qreal cellWidth = 19;
    constexpr qreal cellHeight = 12;
    // Nine columns of 19 units reach from x = -70 to 101 and six rows of 12 from y = -35 to 37,
    // inside the ticket's right edge at 112 and bottom edge at 42. Changing a cell's size or the
    // column count must keep the grid within these bounds.
    const QPointF grid(ticket.left() + 42, ticket.top() + 5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xe8, 0x9a, 0x9a), 1));
    for (int cell = 0; cell < 54; ++cell) {
        painter.drawRect(QRectF(grid.x() + (cell % columns) * cellWidth + 1.5,
                                grid.y() + (cell / columns) * cellHeight + 1.5, cellWidth - 3,
                                cellHeight - 3));
    }
    for (const DrawnBall& ball : DrawnBalls) {
        // Cells count from 0 and numbers from 1. Number 27 is cell 26, so column 8 of row 2, the
        // last cell of the third row; without the subtraction it would start the next row.
        const int cell = ball.number - 1;
        PaintCross(painter,
                   QRectF(grid.x() + (cell % columns) * cellWidth,
                          grid.y() + (cell / columns) * cellHeight, cellWidth, cellHeight));
    }
    painter.restore();
}

}  // namespace

QImage PaintNightScene(const NightScene& scene, QSize pixels) {
    // A new QImage has undefined pixels. The sky is painted first and fills the whole scene, so
    // nothing undefined remains.
    QImage picture(pixels, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / scene.size.width(), pixels.height() / scene.size.height());
    PaintNightSky(painter, scene.size, scene.twinkles);
    PaintGlowingStar(painter, scene.starCentre, scene.glowRadius, scene.starRadius);
    PaintLotteryTicket(painter, scene.ticketCentre, scene.ticketDegrees, scene.ticketScale);
    for (std::size_t i = 0; i < DrawnBalls.size(); ++i) {
        PaintLotteryBall(painter, scene.ballCentre(i), scene.ballRadius, DrawnBalls[i].colour,
                         DrawnBalls[i].number);
    }
    painter.end();
    return picture;
}

}  // namespace painter
