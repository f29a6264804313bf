// The pieces of the program's night scene, shared by the About picture and
// the installer's picture: the sky, the glowing star, the six drawn balls
// and the ticket with their numbers crossed.
#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <array>
#include <span>

class QPainter;

namespace painter {

struct DrawnBall {
    int number;
    QColor colour;
};

// The six balls of the drawn combination, in ascending order.
extern const std::array<DrawnBall, 6> DrawnBalls;

// A sparkle of the sky: its centre and its size (half its arm's length).
struct Twinkle {
    qreal x;
    qreal y;
    qreal size;
};

// A night-blue sky filling `size`, darkest at the top, with `twinkles`.
void PaintNightSky(QPainter& painter, QSizeF size, std::span<const Twinkle> twinkles);

// The golden star of `starRadius` in a soft yellow glow of `glowRadius`
// around `centre`.
void PaintGlowingStar(QPainter& painter, QPointF centre, qreal glowRadius, qreal starRadius);

// The ticket, 224 × 82 units before `scale`, turned by `degrees` about its
// centre: a red stub with the star, parted by perforation holes from 54
// numbered cells, the drawn balls' numbers crossed.
void PaintLotteryTicket(QPainter& painter, QPointF centre, qreal degrees, qreal scale);

}  // namespace painter
