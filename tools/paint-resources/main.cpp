// Paints the program's pictures and icons and writes them into the resources
// folder given as the only argument. Every machine writes the same bytes.

#include "about_picture.h"
#include "arrows_glyph.h"
#include "bmp_file.h"
#include "ico_file.h"
#include "png_file.h"
#include "stamp_glyph.h"
#include "star.h"
#include "star_svg.h"
#include "tick_glyph.h"
#include "wizard_picture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QString>

#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>

namespace {

// Each picture at 1, 2 and 3 device pixels to a unit, named the way Qt looks
// for them: name.png, name@2x.png, name@3x.png.
constexpr int Densities[] = {1, 2, 3};
// The sizes of the icon theme's folders, 16 to 256; the .ico holds them all.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// For the page in the browser: the sizes a web app manifest asks for, and the
// icon that a phone cuts to its own shape.
constexpr int WebIconSizes[] = {192, 512};
constexpr int MaskableIconSize = 512;
// The installer's picture at the screen densities Windows offers most, from
// 100 % to 200 %: the installer takes the smallest that fills its place.
constexpr struct {
    qreal scale;
    const char* suffix;
} WizardScales[] = {{1, ""}, {1.25, "@1.25x"}, {1.5, "@1.5x"}, {2, "@2x"}};

void SaveBytes(const QByteArray& bytes, const QDir& root, const QString& name) {
    const QString path = root.filePath(name);
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    std::printf("%s\n", qPrintable(path));
}

void SavePicture(const std::function<QImage(int)>& paint, const QDir& root, const QString& name) {
    for (const int scale : Densities) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        SaveBytes(painter::PngFile(paint(scale)), root,
                  QStringLiteral("pictures/%1%2.png").arg(name, suffix));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCES-FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const QDir root(QString::fromLocal8Bit(argv[1]));
        SavePicture(painter::PaintStampGlyph, root, QStringLiteral("generate"));
        SavePicture(painter::PaintArrowsGlyph, root, QStringLiteral("order"));
        SavePicture(painter::PaintTickGlyph, root, QStringLiteral("ok"));
        SavePicture(painter::PaintAboutPicture, root, QStringLiteral("about"));

        QList<QImage> icons;
        for (const int size : IconSizes) {
            icons.append(painter::PaintStarIcon(size));
            SaveBytes(painter::PngFile(icons.back()), root,
                      QStringLiteral("icons/tyvolan-%1.png").arg(size));
        }
        SaveBytes(painter::IcoFile(icons), root, QStringLiteral("icons/tyvolan.ico"));
        for (const int size : WebIconSizes) {
            SaveBytes(painter::PngFile(painter::PaintStarIcon(size)), root,
                      QStringLiteral("icons/tyvolan-%1.png").arg(size));
        }
        SaveBytes(painter::PngFile(painter::PaintMaskableStarIcon(MaskableIconSize)), root,
                  QStringLiteral("icons/tyvolan-maskable-%1.png").arg(MaskableIconSize));
        SaveBytes(painter::StarIconSvg(), root, QStringLiteral("icons/tyvolan.svg"));

        for (const auto& [scale, suffix] : WizardScales) {
            SaveBytes(painter::BmpFile(painter::PaintWizardPicture(scale)), root,
                      QStringLiteral("windows/wizard%1.bmp").arg(QLatin1String(suffix)));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
