#include "resources/picture.h"

#include <QImageReader>
#include <QString>

namespace resources {

QPixmap LoadPicture(const char* path) {
    QImageReader reader(QString::fromUtf8(path), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace resources
