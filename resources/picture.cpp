/*
 * Builds the resource path of each painted density and hands them to DensityIcon, and decodes
 * single PNGs into pixmaps.
 */
#include "resources/picture.h"

#include "resources/density_icon_engine.h"

#include <QImageReader>

namespace resources {

QPixmap ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    // A failed read gives a null image and so a null pixmap, not an exception.
    return QPixmap::fromImage(reader.read());
}

QString PicturePath(std::string_view name, int scale) {
    return QStringLiteral(":/pictures/") +
           QString::fromStdString(forms::PaintedPictureName(name, scale)) + QStringLiteral(".png");
}

QIcon LoadPicture(std::string_view name) {
    std::array<QString, forms::LargestPaintedScale> paths;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Scales count from 1, so paths[1] is the painting at scale 2.
        paths[i] = PicturePath(name, static_cast<int>(i) + 1);
    }
    return DensityIcon(paths);
}

}  // namespace resources
