#include "resources/app_icon.h"

#include "resources/painted_icon_engine.h"
#include "resources/picture.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace resources {

namespace {

// Every painted size on offer, each read the first time it is drawn: a screen
// of one density needs one or two of them, and the largest are most of the
// reading.
class AppIconEngine : public PaintedIconEngine {
public:
    QIconEngine* clone() const override { return new AppIconEngine(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int largest = AppIconSizes.back();
        return size.boundedTo(QSize(largest, largest));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : AppIconSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    // `size` is in device pixels, as Qt 6.4 asks for it: drawn from the
    // smallest painted size that covers it, scaled down if it is larger.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        const int wanted = std::max(size.width(), size.height());
        const auto covering = std::find_if(AppIconSizes.begin(), AppIconSizes.end(),
                                           [wanted](int painted) { return painted >= wanted; });
        const auto index = static_cast<std::size_t>(
            (covering == AppIconSizes.end() ? AppIconSizes.end() - 1 : covering) -
            AppIconSizes.begin());
        QPixmap picture = Painted(index);
        if (picture.size() != size) {
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (mode != QIcon::Normal) {
            // Qt's own engine greys a disabled icon the way the style wants.
            picture = QIcon(picture).pixmap(picture.size(), 1, mode, state);
        }
        return picture;
    }

private:
    const QPixmap& Painted(std::size_t index) {
        std::optional<QPixmap>& picture = painted_.at(index);
        if (!picture) {
            picture = ReadPng(QStringLiteral(":/icons/tyvolan-%1.png").arg(AppIconSizes[index]));
        }
        return *picture;
    }

    std::array<std::optional<QPixmap>, AppIconSizes.size()> painted_;
};

}  // namespace

QIcon AppIcon() {
    return QIcon(new AppIconEngine);
}

}  // namespace resources
