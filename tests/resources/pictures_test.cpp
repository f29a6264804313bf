// The compiled-in pictures: the sizes the windows lay out, and white shown
// as see-through on the buttons.
#include "resources/app_icon.h"
#include "resources/picture_paths.h"
#include "support/named_case.h"
#include "support/same_picture.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

bool Transparent(const QImage& image, QPoint at) {
    return qAlpha(image.pixel(at)) == 0;
}

struct ButtonPictureCase {
    std::string name;
    const char* path;
    QSize size;
    QPoint cutOut;  // a pixel inside the shape that is cut out of it
};

class ButtonPicture : public testing::TestWithParam<ButtonPictureCase> {};

TEST_P(ButtonPicture, HasItsSizeAndShowsNoWhite) {
    const auto& c = GetParam();
    const QImage image(c.path);
    ASSERT_FALSE(image.isNull()) << c.path;
    EXPECT_EQ(image.size(), c.size);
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
    EXPECT_TRUE(Transparent(argb, c.cutOut));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ButtonPicture,
    testing::Values(
        ButtonPictureCase{"GenerateStampWithBolt", resources::GeneratePicture, {32, 28}, {18, 8}},
        ButtonPictureCase{"OrderArrowsAroundCircle", resources::OrderPicture, {36, 34}, {18, 17}},
        ButtonPictureCase{"OkDiscWithTick", resources::OkPicture, {37, 36}, {21, 18}}),
    CaseName());

TEST(AboutPicture, FillsItsFrameOpaquely) {
    const QImage image(resources::AboutPicture);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(250, 269));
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
                         testing::Values(IconSizeCase{"Small24", 24}, IconSizeCase{"Medium32", 32},
                                         IconSizeCase{"Large48", 48}),
                         CaseName());

}  // namespace
