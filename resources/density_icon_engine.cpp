#include "resources/density_icon_engine.h"

#include "resources/painted_icon_engine.h"
#include "resources/picture.h"

#include "forms/scaling.h"

#include <QImageReader>

namespace resources {

namespace {

class DensityIconEngine : public PaintedIconEngine {
public:
    explicit DensityIconEngine(const std::array<QString, forms::LargestPaintedScale>& paths)
        : paths_(paths) {
        // The header alone: a screen of one ratio never needs the others.
        QImageReader reader(paths[0], "png");
        reader.setAutoDetectImageFormat(false);
        size_ = reader.size();
    }

    QIconEngine* clone() const override { return new DensityIconEngine(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size_.scaled(size.boundedTo(size_), Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }

    // `size` is in device pixels, as Qt 6.4 asks for it.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const int density = forms::PaintedScaleFor(qRound(scale * forms::DesignedDpi));
        Read(density);
        QPixmap picture = pictures_.pixmap(size_ * density, 1, mode, state);
        const QSize wanted = (size_ * scale).boundedTo(size);
        if (picture.size() != wanted) {
            picture = picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        return picture;
    }

private:
    DensityIconEngine(const DensityIconEngine&) = default;

    // Kept at ratio 1 and told apart by size, so that Qt's own engine, which
    // greys a disabled picture the way the style wants, picks each by its size.
    void Read(int density) {
        const auto index = static_cast<std::size_t>(density - 1);
        if (!read_[index]) {
            QPixmap picture = ReadPng(paths_[index]);
            picture.setDevicePixelRatio(1);
            pictures_.addPixmap(picture);
            read_[index] = true;
        }
    }

    std::array<QString, forms::LargestPaintedScale> paths_;
    std::array<bool, forms::LargestPaintedScale> read_{};
    QIcon pictures_;
    QSize size_;
};

}  // namespace

QIcon DensityIcon(const std::array<QString, forms::LargestPaintedScale>& paths) {
    return QIcon(new DensityIconEngine(paths));
}

}  // namespace resources
