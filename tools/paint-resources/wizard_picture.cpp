#include "wizard_picture.h"

#include "lottery_ball.h"
#include "lottery_scene.h"

#include <QPainter>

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
    return {36 + 46 * column, 160 + 44 * row + (column == 1 ? 5 : 0)};
}

}  // namespace

QImage PaintWizardPicture(qreal scale) {
    QImage picture(static_cast<int>(std::lround(WizardPictureWidth * scale)),
                   static_cast<int>(std::lround(WizardPictureHeight * scale)),
                   QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture's own width and height in units, whatever the rounding.
    painter.scale(picture.width() / qreal(WizardPictureWidth),
                  picture.height() / qreal(WizardPictureHeight));
    PaintNightSky(painter, QSizeF(WizardPictureWidth, WizardPictureHeight), Twinkles);
    PaintGlowingStar(painter, QPointF(82, 64), 58, 44);
    PaintLotteryTicket(painter, QPointF(84, 268), -6, 0.62);
    for (std::size_t i = 0; i < DrawnBalls.size(); ++i) {
        PaintLotteryBall(painter, BallCentre(i), 19, DrawnBalls[i].colour, DrawnBalls[i].number);
    }
    painter.end();
    return picture;
}

}  // namespace painter
