// The program's night scene, which the About picture and the installer's
// picture both show in their own frames: a night-blue sky with twinkles, the
// golden star glowing in it, the six drawn balls and the ticket with their
// numbers crossed.
#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <cstddef>
#include <span>

namespace painter {

// A sparkle of the sky: its centre and its size (half its arm's length).
struct Twinkle {
    qreal x;
    qreal y;
    qreal size;
};

// Where each thing of the scene goes, in units.
struct NightScene {
    QSizeF size;
    std::span<const Twinkle> twinkles;
    QPointF starCentre;
    qreal glowRadius;
    qreal starRadius;
    // The ticket, 224 × 82 units before `ticketScale`, turned by `ticketDegrees`.
    QPointF ticketCentre;
    qreal ticketDegrees;
    qreal ticketScale;
    // Where the balls of 3, 11, 19, 27, 40 and 54 go, by their index 0 to 5.
    QPointF (*ballCentre)(std::size_t index);
    qreal ballRadius;
};

// The scene on an opaque RGB32 picture of `pixels`, its units stretched to
// fill it: the sky, the star, the ticket, then the balls over them.
QImage PaintNightScene(const NightScene& scene, QSize pixels);

}  // namespace painter
