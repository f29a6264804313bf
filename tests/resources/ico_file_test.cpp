// The Windows icon file: every size of the star, 32-bit with alpha, the same
// pixels as the PNG drawings the program shows on Linux.
#include "little_endian.h"
#include "resources/app_icon.h"
#include "support/same_picture.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Entry {
    int width = 0;
    int height = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 bytes = 0;
    quint32 offset = 0;
};

quint16 U16(const QByteArray& data, qsizetype at) {
    return LittleU16(data, at);
}

quint32 U32(const QByteArray& data, qsizetype at) {
    return LittleU32(data, at);
}

QList<Entry> Directory(const QByteArray& ico) {
    QList<Entry> entries;
    if (ico.size() < 6 || U16(ico, 0) != 0 || U16(ico, 2) != 1) {
        ADD_FAILURE() << "not an icon directory";
        return entries;
    }
    const int count = U16(ico, 4);
    if (ico.size() < 6 + 16 * count) {
        ADD_FAILURE() << "directory cut short";
        return entries;
    }
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * i;
        const auto byte = [&](qsizetype offset) { return static_cast<unsigned char>(ico[offset]); };
        entries.append({byte(at) == 0 ? 256 : byte(at), byte(at + 1) == 0 ? 256 : byte(at + 1),
                        U16(ico, at + 4), U16(ico, at + 6), U32(ico, at + 8), U32(ico, at + 12)});
    }
    return entries;
}

const QString IcoPath = QStringLiteral(TYVOLAN_ICO_FILE);

// Up to 48 pixels a DIB, which every reader knows; above, a PNG, which
// Windows reads at any size and which is far smaller there.
TEST(IcoFile, HoldsEverySizeAs32BitImages) {
    const QByteArray ico = ReadAll(IcoPath);
    ASSERT_FALSE(ico.isEmpty()) << qPrintable(IcoPath);
    const QList<Entry> entries = Directory(ico);
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(resources::AppIconSizes.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const int size = resources::AppIconSizes[static_cast<std::size_t>(i)];
        SCOPED_TRACE(size);
        EXPECT_EQ(entry.width, size);
        EXPECT_EQ(entry.height, size);
        EXPECT_EQ(entry.planes, 1);
        EXPECT_EQ(entry.bitCount, 32);
        ASSERT_LE(static_cast<qint64>(entry.offset) + entry.bytes, ico.size());
        if (size > 48) {
            EXPECT_EQ(ico.mid(entry.offset, 8), QByteArray("\x89PNG\r\n\x1a\n", 8));
            // IHDR: width and height, big-endian, then 8 bits per channel, RGBA.
            const char* header = ico.constData() + entry.offset + 12;
            EXPECT_EQ(QByteArray(header, 4), "IHDR");
            EXPECT_EQ(qFromBigEndian<quint32>(header + 4), static_cast<quint32>(size));
            EXPECT_EQ(qFromBigEndian<quint32>(header + 8), static_cast<quint32>(size));
            EXPECT_EQ(QByteArray(header + 12, 2), QByteArray("\x08\x06", 2));
            continue;
        }
        // A DIB whose header agrees with the directory: twice the height,
        // for the colour rows and the mask rows.
        ASSERT_GE(entry.bytes, 40u);
        EXPECT_EQ(U32(ico, entry.offset), 40u);
        EXPECT_EQ(static_cast<int>(U32(ico, entry.offset + 4)), size);
        EXPECT_EQ(static_cast<int>(U32(ico, entry.offset + 8)), 2 * size);
        EXPECT_EQ(U16(ico, entry.offset + 14), 32);
        const quint32 maskRow = (size + 31) / 32 * 4;
        EXPECT_EQ(entry.bytes, 40 + (size * 4 + maskRow) * size);
    }
}

// Qt's own reader decodes what a Windows desktop would show.
TEST(IcoFile, DecodesToTheSamePixelsAsThePngs) {
    QImageReader reader(IcoPath, "ico");
    ASSERT_TRUE(reader.canRead()) << qPrintable(reader.errorString());
    ASSERT_EQ(reader.imageCount(), static_cast<int>(resources::AppIconSizes.size()));
    for (const int size : resources::AppIconSizes) {
        SCOPED_TRACE(size);
        const QImage decoded = reader.read();
        ASSERT_FALSE(decoded.isNull()) << qPrintable(reader.errorString());
        EXPECT_TRUE(decoded.hasAlphaChannel());
        const QImage png(QString(":/icons/tyvolan-%1.png").arg(size));
        EXPECT_EQ(PictureDifference(decoded, png).toStdString(), "");
        reader.jumpToNextImage();
    }
}

}  // namespace
