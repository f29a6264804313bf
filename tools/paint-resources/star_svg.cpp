/*
 * Writes the icon star as SVG text, back to front: the outline in the fill colour, then the
 * facets, then the rim. Later elements cover earlier ones, so the order of appending is the order
 * of painting.
 */
#include "star_svg.h"

#include "star.h"

#include <QPointF>
#include <QString>
#include <QStringList>

namespace painter {

namespace {

constexpr int Size = 48;

// Three decimals, then trailing zeros and a bare point go: 24.500 gives 24.5. The point stops the
// loop, so 10.000 gives 10, not 1.
QString Number(qreal value) {
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    // A tiny negative such as -0.0002 rounds to -0.000, which is trimmed to -0.
    return text == u"-0" ? QStringLiteral("0") : text;
}

// Serves the rim's path too: after M, further pairs are read as lines.
template <class Points> QString PointList(const Points& points) {
    QStringList list;
    for (const QPointF& point : points) {
        list << Number(point.x()) + u',' + Number(point.y());
    }
    return list.join(u' ');
}

}  // namespace

QByteArray StarIconSvg() {
    const GoldenStar star = IconStar(Size);
    // The first arg fills each %1, the second %2 and %3.
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                                 "  <polygon points=\"%2\" fill=\"%3\"/>\n")
                      .arg(Size)
                      .arg(PointList(star.outline), star.fill.name());
    for (const GoldenStar::Facet& facet : star.facets) {
        svg += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n")
                   .arg(PointList(facet.corners), facet.colour.name());
    }
    // The rim as a filled ring rather than a clipped stroke: the simplest
    // shapes, drawn alike by every reader of SVG (Qt 6.4's ignores clip paths).
    svg += QStringLiteral("  <path d=\"M%1Z M%2Z\" fill=\"%3\" fill-rule=\"evenodd\"/>\n"
                          "</svg>\n")
               .arg(PointList(star.outline), PointList(star.rimInside), star.rim.name());
    return svg.toUtf8();
}

}  // namespace painter
