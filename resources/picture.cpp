#include "resources/picture.h"

#include "resources/density_icon_engine.h"

#include <QImageReader>

namespace resources {

QPixmap ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QString DensityPath(const char* path, int density) {
    QString name = QString::fromUtf8(path);
    if (density != 1) {
        name.insert(name.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(density));
    }
    return name;
}

QIcon LoadPicture(const char* path) {
    std::array<QString, PictureDensities.size()> paths;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        paths[i] = DensityPath(path, PictureDensities[i]);
    }
    return DensityIcon(paths);
}

}  // namespace resources
