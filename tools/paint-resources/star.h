// The program's golden five-pointed star: its drawing, and the icon made of it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygonF>

#include <array>

class QPainter;

namespace painter {

// The ten corners of a five-pointed star with one point straight up.
QPolygonF StarPolygon(QPointF centre, qreal outerRadius, qreal innerRadius);

// A bevelled golden star: one fill under ten facets, each running from the
// centre to one outer edge and lit by how much that edge faces the light,
// and a rim between the outline and `rimInside`, the outline moved inwards,
// so that the points stay sharp and within the star's own size.
struct GoldenStar {
    struct Facet {
        std::array<QPointF, 3> corners;
        QColor colour;
    };
    QPolygonF outline;
    QColor fill;
    std::array<Facet, 10> facets;
    QColor rim;
    QPolygonF rimInside;
};

GoldenStar MakeGoldenStar(QPointF centre, qreal outerRadius);

void PaintGoldenStar(QPainter& painter, const GoldenStar& star);

// Paints a bevelled golden star centred on `centre`; the outer radius sets its size.
void PaintGoldenStar(QPainter& painter, QPointF centre, qreal outerRadius);

// The star that fills an icon `size` units square, centred with its points
// touching the sides and its top and lowest points equally far from the edges.
GoldenStar IconStar(qreal size);

// The main icon at size × size pixels, straight ARGB32 with a transparent background.
QImage PaintStarIcon(int size);

// The icon a phone cuts to its own shape (a circle, a rounded square): opaque,
// night blue to every edge, the star within the circle that every such shape
// keeps, 80 % of the size across.
QImage PaintMaskableStarIcon(int size);

}  // namespace painter
