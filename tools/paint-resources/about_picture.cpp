/*
 * Lays out a night scene in units of a 250 by 269 picture and has PaintNightScene draw it.
 * Positions and radii stay in those units whatever the scale; only the pixel size passed beside
 * the scene grows, so scale 2 gives 500 by 538 pixels.
 */
#include "about_picture.h"

#include "lottery_scene.h"

#include <array>

namespace painter {

namespace {

constexpr int Width = 250;
constexpr int Height = 269;

// The 14 must follow the list: a longer list does not compile, and a shorter one is filled up with
// default entries.
constexpr std::array<Twinkle, 14> Twinkles = {{{18, 20, 3.5},
                                               {44, 88, 2.5},
                                               {62, 30, 2},
                                               {210, 24, 3.5},
                                               {232, 70, 2.5},
                                               {190, 98, 2},
                                               {30, 122, 2},
                                               {224, 118, 2},
                                               {90, 12, 1.5},
                                               {168, 12, 2},
                                               {12, 62, 1.5},
                                               {240, 40, 1.5},
                                               {76, 104, 1.5},
                                               {176, 64, 1.5}}};

// In a row across the middle, sagging a little towards the ends.
QPointF BallCentre(std::size_t index) {
    // Six balls run from x = 30 to 220, evenly about the middle at 125. The end ones have
    // fromMiddle -1 and 1 and so y = 146; the third, at x = 106, has -0.2 and y = 134.48. The step
    // of 38 leaves a gap between balls of radius 17.
    const qreal x = 30 + 38 * static_cast<qreal>(index);
    const qreal fromMiddle = (x - 125) / 95;
    return {x, 134 + 12 * fromMiddle * fromMiddle};
}

}  // namespace

QImage PaintAboutPicture(int scale) {
    const NightScene scene{.size = QSizeF(Width, Height),
                           .twinkles = Twinkles,
                           .starCentre = QPointF(125, 60),
                           .glowRadius = 62,
                           .starRadius = 46,
                           .ticketCentre = QPointF(125, 218),
                           .ticketDegrees = -4,
                           .ticketScale = 1,
                           .ballCentre = BallCentre,
                           .ballRadius = 17};
    return PaintNightScene(scene, QSize(Width * scale, Height * scale));
}

}  // namespace painter
