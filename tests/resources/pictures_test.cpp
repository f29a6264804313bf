// The compiled-in pictures: the sizes the windows lay out at every density,
// white shown as see-through on the buttons, and each density drawn where
// the screen asks for it.
#include "resources/app_icon.h"
#include "resources/picture.h"
#include "support/named_case.h"
#include "support/same_picture.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

bool Transparent(const QImage& image, QPoint at) {
    return qAlpha(image.pixel(at)) == 0;
}

QPixmap ReadIcon(int size) {
    return QPixmap::fromImage(QImage(QStringLiteral(":/icons/tyvolan-%1.png").arg(size)));
}

// Each picture is painted at 1, 2 and 3 device pixels to a unit.
constexpr int PictureDensities[] = {1, 2, 3};

QImage Density(const char* name, int density) {
    return QImage(resources::PicturePath(name, density));
}

struct ButtonPictureCase {
    std::string name;
    const char* picture;
    QSize size;
    QPoint cutOut;  // a pixel inside the shape that is cut out of it, at density 1
};

class ButtonPicture : public testing::TestWithParam<ButtonPictureCase> {};

TEST_P(ButtonPicture, HasItsSizeAndShowsNoWhiteAtEveryDensity) {
    const auto& c = GetParam();
    for (const int density : PictureDensities) {
        SCOPED_TRACE(density);
        const QImage image = Density(c.picture, density);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size * density);
        ASSERT_TRUE(image.hasAlphaChannel());

        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        int visibleWhite = 0;
        for (int y = 0; y < argb.height(); ++y) {
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb pixel = argb.pixel(x, y);
                opaque += qAlpha(pixel) == 255 ? 1 : 0;
                visibleWhite += qAlpha(pixel) != 0 && (pixel & RGB_MASK) == 0xffffffu ? 1 : 0;
            }
        }
        EXPECT_EQ(visibleWhite, 0) << "pure white must be see-through";
        EXPECT_GT(opaque, argb.width() * argb.height() / 8) << "the picture is mostly empty";
        const QRect frame = argb.rect();
        for (const QPoint corner :
             {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
            EXPECT_TRUE(Transparent(argb, corner)) << "corner " << corner.x() << "," << corner.y();
        }
        // The same unit square of the drawing, wherever the density puts it.
        const QPoint cutOut = c.cutOut * density + QPoint(density / 2, density / 2);
        EXPECT_TRUE(Transparent(argb, cutOut));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ButtonPicture,
    testing::Values(ButtonPictureCase{"GenerateStampWithBolt", "generate", {32, 28}, {18, 8}},
                    ButtonPictureCase{"OrderArrowsAroundCircle", "order", {36, 34}, {18, 17}},
                    ButtonPictureCase{"OkDiscWithTick", "ok", {37, 36}, {21, 18}}),
    CaseName());

TEST(AboutPicture, FillsItsFrameOpaquelyAtEveryDensity) {
    for (const int density : PictureDensities) {
        SCOPED_TRACE(density);
        const QImage image = Density("about", density);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(250, 269) * density);
        QSet<QRgb> colours;
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            for (int x = 0; x < argb.width(); ++x) {
                ASSERT_EQ(qAlpha(argb.pixel(x, y)), 255) << "at " << x << "," << y;
                colours.insert(argb.pixel(x, y));
            }
        }
        EXPECT_GT(colours.size(), 100) << "a picture, not a plain fill";
    }
}

// What a screen of a given device pixel ratio gets of a picture: at 1, 2 and
// 3 the density painted for it as it is; in between, the next density up
// scaled down to the ratio, and never the one below scaled up.
struct RatioCase {
    std::string name;
    qreal ratio;
    int density;  // painted for it, or the one scaled down for it
};

class PictureAtRatio : public testing::TestWithParam<RatioCase> {};

TEST_P(PictureAtRatio, ComesFromTheDensityForIt) {
    const auto& c = GetParam();
    for (const char* path : {"generate", "order", "ok"}) {
        SCOPED_TRACE(path);
        const QImage size1 = Density(path, 1);
        const QPixmap drawn = resources::LoadPicture(path).pixmap(size1.size(), c.ratio);
        EXPECT_EQ(drawn.devicePixelRatio(), c.ratio);
        const QSize pixels = size1.size() * c.ratio;
        ASSERT_EQ(drawn.size(), pixels);
        const QImage source = Density(path, c.density);
        if (source.size() == pixels) {
            EXPECT_EQ(PictureDifference(drawn.toImage(), source).toStdString(), "");
        } else {
            // Scaled here as Qt scales a picture on a screen, in the same process,
            // so that both sides round alike.
            const auto scaled = [&](int density) {
                return QPixmap::fromImage(Density(path, density))
                    .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .toImage();
            };
            EXPECT_EQ(PictureDifference(drawn.toImage(), scaled(c.density)).toStdString(), "");
            EXPECT_NE(PictureDifference(drawn.toImage(), scaled(c.density - 1)).toStdString(), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PictureAtRatio,
                         testing::Values(RatioCase{"One", 1.0, 1},
                                         RatioCase{"OneAndAQuarter", 1.25, 2},
                                         RatioCase{"OneAndAHalf", 1.5, 2}, RatioCase{"Two", 2.0, 2},
                                         RatioCase{"Three", 3.0, 3}),
                         CaseName());

TEST(PictureIcon, OffersThePictureAtItsOwnSize) {
    const QIcon icon = resources::LoadPicture("ok");
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{37, 36}}));
    EXPECT_EQ(icon.actualSize(QSize(100, 100)), QSize(37, 36));
}

struct IconSizeCase {
    std::string name;
    int size;
};

class IconSize : public testing::TestWithParam<IconSizeCase> {};

// Each size is drawn for itself with a soft edge: transparent around the
// star, opaque inside, partly transparent along the outline.
TEST_P(IconSize, IsAStarWithAlpha) {
    const int size = GetParam().size;
    const QImage image =
        QImage(QString(":/icons/tyvolan-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(Transparent(image, {0, 0}));
    EXPECT_TRUE(Transparent(image, {size - 1, size - 1}));
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    int partial = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            partial += alpha > 0 && alpha < 255 ? 1 : 0;
        }
    }
    EXPECT_GT(partial, size);
}

TEST_P(IconSize, IsOfferedByTheAppIconUnscaled) {
    const int size = GetParam().size;
    const QIcon icon = resources::AppIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage drawn = icon.pixmap(QSize(size, size), 1.0).toImage();
    const QImage file(QString(":/icons/tyvolan-%1.png").arg(size));
    EXPECT_EQ(PictureDifference(drawn, file).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Icons, IconSize,
                         testing::Values(IconSizeCase{"Size16", 16}, IconSizeCase{"Size22", 22},
                                         IconSizeCase{"Size24", 24}, IconSizeCase{"Size32", 32},
                                         IconSizeCase{"Size48", 48}, IconSizeCase{"Size64", 64},
                                         IconSizeCase{"Size128", 128},
                                         IconSizeCase{"Size256", 256}),
                         CaseName());

// On a screen of any ratio the window icon comes from the smallest painted
// size that covers it, scaled down if it is larger, never from a smaller one.
TEST(AppIcon, DrawsFromThePaintedSizeThatCoversTheScreenPixels) {
    const QIcon icon = resources::AppIcon();
    for (const int size : {16, 24, 32, 48}) {
        for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << size << " at " << ratio);
            const QPixmap drawn = icon.pixmap(QSize(size, size), ratio);
            const QSize pixels = QSize(size, size) * ratio;
            ASSERT_EQ(drawn.size(), pixels);
            const auto covering =
                std::find_if(resources::AppIconSizes.begin(), resources::AppIconSizes.end(),
                             [&](int painted) { return painted >= pixels.width(); });
            ASSERT_NE(covering, resources::AppIconSizes.end());
            // Scaled here as Qt scales an icon, in the same process, so that
            // both sides round alike.
            const QImage expected =
                ReadIcon(*covering)
                    .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .toImage();
            EXPECT_EQ(PictureDifference(drawn.toImage(), expected).toStdString(), "");
        }
    }
}

TEST(AppIcon, OffersEveryPaintedSizeAndNoOther) {
    QList<QSize> sizes;
    for (const int size : resources::AppIconSizes) {
        sizes.append(QSize(size, size));
    }
    EXPECT_EQ(resources::AppIcon().availableSizes(), sizes);
}

}  // namespace
