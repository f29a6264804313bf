// A numbered lottery ball, for the About picture.
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace painter {

// A shiny ball of the given colour with its number on a white disc.
void PaintLotteryBall(QPainter& painter, QPointF centre, qreal radius, const QColor& colour,
                      int number);

}  // namespace painter
