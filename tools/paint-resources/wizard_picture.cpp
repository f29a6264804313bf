/*
 * Describes the installer's picture as a night scene in units and has it painted at the pixel size
 * asked for. The layout is fixed here; the scale affects only the size in pixels, and BallCentre
 * is handed over as a function that places a ball by its index.
 */
#include "wizard_picture.h"

#include "lottery_scene.h"

#include <array>
#include <cmath>

namespace painter {

namespace {

constexpr std::array<Twinkle, 12> Twinkles = {{{16, 22, 3},
                                               {146, 30, 3.5},
                                               {34, 96, 2},
                                               {136, 110, 2.5},
                                               {60, 14, 1.5},
                                               {112, 10, 2},
                                               {10, 64, 1.5},
                                               {154, 78, 1.5},
                                               {22, 138, 1.5},
                                               {146, 148, 1.5},
                                               {84, 126, 1.5},
                                               {150, 238, 1.5}}};

// Two rows of three, the middle ball of each a little lower, like balls come
// to rest in the tray.
QPointF BallCentre(std::size_t index) {
    const qreal column = static_cast<qreal>(index % 3);
    const qreal row = static_cast<qreal>(index / 3);
    // Index 4 is column 1, row 1: x is 36 + 46 = 82, y is 160 + 44 + 5 = 209. With a radius of 19,
    // neighbours in a row stand 46 apart and do not touch.
    return {36 + 46 * column, 160 + 44 * row + (column == 1 ? 5 : 0)};
}

}  // namespace

QImage PaintWizardPicture(qreal scale) {
    const NightScene scene{.size = QSizeF(WizardPictureWidth, WizardPictureHeight),
                           .twinkles = Twinkles,
                           .starCentre = QPointF(82, 64),
                           .glowRadius = 58,
                           .starRadius = 44,
                           .ticketCentre = QPointF(84, 268),
                           .ticketDegrees = -6,
                           .ticketScale = 0.62,
                           .ballCentre = BallCentre,
                           .ballRadius = 19};
    // Whole pixels; the scene stretches to fill them.
    return PaintNightScene(scene,
                           QSize(static_cast<int>(std::lround(WizardPictureWidth * scale)),
                                 static_cast<int>(std::lround(WizardPictureHeight * scale))));
}

}  // namespace painter
