// The painter's check compares what the files hold: the committed files,
// written again in other bytes or changed in one pixel, one mask bit or one
// line, must pass or fail as they should, naming what differs.
#include "painted_content.h"

#include "little_endian.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture written by Qt's PNG writer, as another build might write it.
QByteArray QtPng(const QImage& image, int compression) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(compression);
    EXPECT_TRUE(writer.write(image)) << qPrintable(writer.errorString());
    return bytes;
}

const QString Picture = QStringLiteral(":/pictures/generate.png");

TEST(PaintedContent, APngInOtherBytesWithTheSamePixelsIsTheSame) {
    const QByteArray committed = ReadAll(Picture);
    const QImage image = QImage::fromData(committed, "PNG");
    ASSERT_EQ(image.format(), QImage::Format_ARGB32);
    for (const int compression : {0, 50, 100}) {
        SCOPED_TRACE(compression);
        const QByteArray painted = QtPng(image, compression);
        ASSERT_NE(painted, committed);
        EXPECT_EQ(PaintedContentDifference("generate.png", painted, committed).toStdString(), "");
    }
}

TEST(PaintedContent, NamesAPngsFirstDifferingPixel) {
    const QByteArray committed = ReadAll(Picture);
    QImage image = QImage::fromData(committed, "PNG");
    const QRgb was = image.pixel(9, 4);
    // One step of one channel, and a transparent pixel's hidden colour later
    // on: what a rounding slip would change.
    image.setPixel(9, 4, qRgba(qRed(was), qGreen(was), qBlue(was) ^ 1, qAlpha(was)));
    image.setPixel(0, 20, qRgba(1, 2, 3, 0));
    const QString difference =
        PaintedContentDifference("generate.png", QtPng(image, 50), committed);
    EXPECT_EQ(difference.toStdString(),
              QStringLiteral("pixel 9, 4 is #%1 painted, #%2 committed (ARGB)")
                  .arg(image.pixel(9, 4), 8, 16, QLatin1Char('0'))
                  .arg(was, 8, 16, QLatin1Char('0'))
                  .toStdString());
}

TEST(PaintedContent, NamesAPngOfAnotherSize) {
    const QByteArray committed = ReadAll(Picture);
    const QImage image = QImage::fromData(committed, "PNG").copy(0, 0, 32, 27);
    EXPECT_EQ(PaintedContentDifference("generate.png", QtPng(image, 50), committed).toStdString(),
              "32x27 painted, 32x28 committed");
}

// The .ico's small images are 32-bit DIBs: a colour row and mask row each,
// bottom-up, after a 40-byte header.
TEST(PaintedContent, NamesAnIconImagesPixelAndMask) {
    const QByteArray committed = ReadAll(QStringLiteral(TYVOLAN_ICO_FILE));
    ASSERT_FALSE(committed.isEmpty());
    const quint32 firstImage = LittleU32(committed, 6 + 12);
    const int size = static_cast<unsigned char>(committed[6]);
    ASSERT_EQ(size, 16);
    EXPECT_EQ(PaintedContentDifference("tyvolan.ico", committed, committed).toStdString(), "");

    QByteArray pixel = committed;
    // The top row's pixel 3 is the last colour row's, its alpha byte.
    const qsizetype alpha = firstImage + 40 + (size - 1) * size * 4 + 3 * 4 + 3;
    pixel[alpha] = static_cast<char>(pixel[alpha] ^ 0x10);
    EXPECT_TRUE(PaintedContentDifference("tyvolan.ico", pixel, committed)
                    .startsWith(QStringLiteral("image 0 (16 pixels): pixel 3, 0 is #")))
        << qPrintable(PaintedContentDifference("tyvolan.ico", pixel, committed));

    QByteArray mask = committed;
    const qsizetype maskByte = firstImage + 40 + size * size * 4;
    mask[maskByte] = static_cast<char>(mask[maskByte] ^ 0x80);
    EXPECT_EQ(PaintedContentDifference("tyvolan.ico", mask, committed).toStdString(),
              "image 0 (16 pixels): its 1-bit mask differs");

    EXPECT_EQ(PaintedContentDifference("tyvolan.ico", committed.left(100), committed).toStdString(),
              "an image lies past the end of the file");
}

TEST(PaintedContent, NamesAnSvgsFirstDifferingLine) {
    const QByteArray committed = "<svg>\n<path d=\"M 1 2\"/>\n</svg>\n";
    EXPECT_EQ(PaintedContentDifference("star.svg", committed, committed).toStdString(), "");
    EXPECT_EQ(
        PaintedContentDifference("star.svg", "<svg>\n<path d=\"M 1 3\"/>\n</svg>\n", committed)
            .toStdString(),
        "line 2 is \"<path d=\"M 1 3\"/>\" painted, \"<path d=\"M 1 2\"/>\" committed");
    EXPECT_NE(PaintedContentDifference("star.svg", "<svg>\n<path d=\"M 1 2\"/>\n</svg>", committed)
                  .toStdString(),
              "");
}

}  // namespace
