#include "resources/app_icon.h"

#include "resources/picture.h"

#include <QString>

namespace resources {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : AppIconSizes) {
        icon.addPixmap(ReadPng(QStringLiteral(":/icons/tyvolan-%1.png").arg(size)));
    }
    return icon;
}

}  // namespace resources
