#include "resources/app_icon.h"

#include <QSize>
#include <QString>

namespace resources {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {24, 32, 48}) {
        icon.addFile(QString(":/icons/tyvolan-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace resources
