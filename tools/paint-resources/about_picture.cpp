#include "about_picture.h"

#include "lottery_ball.h"
#include "lottery_scene.h"

#include <QPainter>

#include <array>

namespace painter {

namespace {

constexpr int Width = 250;
constexpr int Height = 269;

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

QPointF BallCentre(std::size_t index) {
    const qreal x = 30 + 38 * static_cast<qreal>(index);
    const qreal fromMiddle = (x - 125) / 95;
    return {x, 134 + 12 * fromMiddle * fromMiddle};
}

}  // namespace

QImage PaintAboutPicture(int scale) {
    QImage picture(Width * scale, Height * scale, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    PaintNightSky(painter, QSizeF(Width, Height), Twinkles);
    PaintGlowingStar(painter, QPointF(125, 60), 62, 46);
    PaintLotteryTicket(painter, QPointF(125, 218), -4, 1);
    for (std::size_t i = 0; i < DrawnBalls.size(); ++i) {
        PaintLotteryBall(painter, BallCentre(i), 17, DrawnBalls[i].colour, DrawnBalls[i].number);
    }
    painter.end();
    return picture;
}

}  // namespace painter
