#include "star.h"

#include "canvas.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace painter {

namespace {

constexpr qreal InnerRatio = 0.40;  // a little fuller than the regular star, to read at 24 px

const QColor LightGold(0xff, 0xe8, 0x73);
const QColor DarkGold(0xd0, 0x8c, 0x00);
const QColor Rim(0x8a, 0x55, 0x00);

QColor Mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace

QPolygonF StarPolygon(QPointF centre, qreal outerRadius, qreal innerRadius) {
    QPolygonF star;
    for (int corner = 0; corner < 10; ++corner) {
        const qreal radius = corner % 2 == 0 ? outerRadius : innerRadius;
        const qreal angle = -std::numbers::pi / 2 + corner * std::numbers::pi / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

void PaintGoldenStar(QPainter& painter, QPointF centre, qreal outerRadius) {
    const QPolygonF star = StarPolygon(centre, outerRadius, outerRadius * InnerRatio);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // One fill under the facets, so that their antialiased seams cannot let
    // the background show through.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Mix(DarkGold, LightGold, 0.5));
    painter.drawPolygon(star);

    // Each facet runs from the centre to one outer edge; it is lit by how much
    // that edge faces the light, which comes from the upper left.
    const QPointF light(-0.6, -0.8);
    for (int corner = 0; corner < 10; ++corner) {
        const QPointF a = star[corner];
        const QPointF b = star[(corner + 1) % 10];
        const QPointF edge = b - a;
        const qreal length = std::hypot(edge.x(), edge.y());
        const QPointF outward(edge.y() / length, -edge.x() / length);
        const qreal lit = 0.5 + 0.5 * (outward.x() * light.x() + outward.y() * light.y());
        painter.setBrush(Mix(DarkGold, LightGold, lit));
        const std::array<QPointF, 3> facet = {centre, a, b};
        painter.drawPolygon(facet.data(), static_cast<int>(facet.size()));
    }

    // The rim lies inside the outline, so that the points stay sharp and
    // within the star's own size.
    QPainterPath outline;
    outline.addPolygon(star);
    outline.closeSubpath();
    painter.setClipPath(outline, Qt::IntersectClip);
    QPen rim(Rim, 2 * std::max(1.0, outerRadius / 14));
    rim.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(outline, rim);
    painter.restore();
}

QImage PaintStarIcon(int size) {
    QImage icon = NewCanvas(QSize(size, size));
    QPainter painter(&icon);
    const qreal outer = size / (2 * std::sin(2 * std::numbers::pi / 5));
    const qreal lowerReach = outer * std::cos(std::numbers::pi / 5);
    const QPointF centre(size / 2.0, size / 2.0 + (outer - lowerReach) / 2);
    PaintGoldenStar(painter, centre, outer);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace painter
