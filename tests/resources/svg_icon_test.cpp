// The scalable icon for the icon theme: the same star as the painted sizes.
#include "support/named_case.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

struct SvgSizeCase {
    std::string name;
    int size;
};

class SvgIcon : public testing::TestWithParam<SvgSizeCase> {};

// From 32 pixels up the painted star is the drawing scaled; below, its rim
// is held at one pixel so that it still shows, and the drawing differs.
// The SVG keeps its points to 1/1000 unit and another renderer draws it, so
// its antialiased edges may differ by a few steps; a shifted, scaled or
// different star differs by far more.
TEST_P(SvgIcon, DrawsAsThePaintedIcon) {
    const int size = GetParam().size;
    QSvgRenderer svg(QStringLiteral(TYVOLAN_SVG_ICON_FILE));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBoxF(), QRectF(0, 0, 48, 48));
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();

    const QImage painted = QImage(QStringLiteral(":/icons/tyvolan-%1.png").arg(size))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(painted.size(), drawn.size());
    int largest = 0;
    long total = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = painted.pixel(x, y);
            const int step =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            largest = std::max(largest, step);
            total += step;
        }
    }
    EXPECT_LE(largest, 16);
    EXPECT_LT(static_cast<double>(total) / (size * size), 0.25);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SvgIcon,
                         testing::Values(SvgSizeCase{"Size48", 48}, SvgSizeCase{"Size64", 64},
                                         SvgSizeCase{"Size128", 128}, SvgSizeCase{"Size256", 256}),
                         CaseName());

}  // namespace
