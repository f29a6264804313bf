#include "resources/density_icon_engine.h"

#include <QIconEngine>
#include <QPainter>

namespace resources {

namespace {

class DensityIconEngine : public QIconEngine {
public:
    explicit DensityIconEngine(const std::array<QPixmap, 3>& densities) {
        // Kept at ratio 1 and told apart by size, so that Qt's own engine,
        // which greys a disabled picture the way the style wants, picks each
        // by its size.
        for (QPixmap picture : densities) {
            picture.setDevicePixelRatio(1);
            pictures_.addPixmap(picture);
        }
        size_ = densities[0].size();
    }

    QIconEngine* clone() const override { return new DensityIconEngine(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size_.scaled(size.boundedTo(size_), Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    // `size` is in device pixels, as Qt 6.4 asks for it.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const int density = scale <= 1 ? 1 : scale <= 2 ? 2 : 3;
        QPixmap picture = pictures_.pixmap(size_ * density, 1, mode, state);
        const QSize wanted = (size_ * scale).boundedTo(size);
        if (picture.size() != wanted) {
            picture = picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

private:
    DensityIconEngine(const DensityIconEngine&) = default;

    QIcon pictures_;
    QSize size_;
};

}  // namespace

QIcon DensityIcon(const std::array<QPixmap, 3>& densities) {
    return QIcon(new DensityIconEngine(densities));
}

}  // namespace resources
