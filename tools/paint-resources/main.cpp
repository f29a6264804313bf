// Paints the program's pictures and icons and writes them into the resources
// folder given as the only argument. The same build writes the same files.

#include "about_picture.h"
#include "arrows_glyph.h"
#include "ico_file.h"
#include "stamp_glyph.h"
#include "star.h"
#include "tick_glyph.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QString>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

void Save(const QImage& image, const QDir& root, const QString& name) {
    const QString path = root.filePath(name);
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    std::printf("%s\n", qPrintable(path));
}

void SaveBytes(const QByteArray& bytes, const QDir& root, const QString& name) {
    const QString path = root.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCES-FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const QDir root(QString::fromLocal8Bit(argv[1]));
        Save(painter::PaintStampGlyph(), root, "pictures/generate.png");
        Save(painter::PaintArrowsGlyph(), root, "pictures/order.png");
        Save(painter::PaintTickGlyph(), root, "pictures/ok.png");
        Save(painter::PaintAboutPicture(), root, "pictures/about.png");

        QList<QImage> icons;
        for (const int size : {24, 32, 48}) {
            icons.append(painter::PaintStarIcon(size));
            Save(icons.back(), root, QString("icons/tyvolan-%1.png").arg(size));
        }
        SaveBytes(painter::IcoFile(icons), root, "icons/tyvolan.ico");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
