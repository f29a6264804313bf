#include "star_svg.h"

#include "star.h"

#include <QPointF>
#include <QString>
#include <QStringList>

namespace painter {

namespace {

constexpr int Size = 48;

QString Number(qreal value) {
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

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
    const QString outline = PointList(star.outline);
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n"
                       "  <defs>\n"
                       "    <clipPath id=\"inside\"><polygon points=\"%2\"/></clipPath>\n"
                       "  </defs>\n"
                       "  <polygon points=\"%2\" fill=\"%3\"/>\n")
            .arg(Size)
            .arg(outline, star.fill.name());
    for (const GoldenStar::Facet& facet : star.facets) {
        svg += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n")
                   .arg(PointList(facet.corners), facet.colour.name());
    }
    // Qt measures a miter limit from the path in pen widths, SVG from edge to
    // edge in stroke widths: Qt's default of 2 is SVG's 4.
    svg += QStringLiteral("  <polygon points=\"%1\" fill=\"none\" stroke=\"%2\" "
                          "stroke-width=\"%3\" stroke-linejoin=\"miter\" "
                          "stroke-miterlimit=\"4\" clip-path=\"url(#inside)\"/>\n"
                          "</svg>\n")
               .arg(outline, star.rim.name(), Number(2 * star.rimWidth));
    return svg.toUtf8();
}

}  // namespace painter
