// The program's golden five-pointed star: its outline and the icon made of it.
#pragma once

#include <QImage>
#include <QPointF>
#include <QPolygonF>

class QPainter;

namespace painter {

// The ten corners of a five-pointed star with one point straight up.
QPolygonF StarPolygon(QPointF centre, qreal outerRadius, qreal innerRadius);

// Paints a bevelled golden star centred on `centre`; the outer radius sets its size.
void PaintGoldenStar(QPainter& painter, QPointF centre, qreal outerRadius);

// The main icon at size × size pixels, with a transparent background.
QImage PaintStarIcon(int size);

}  // namespace painter
