#include "resources/app_icon.h"

#include "resources/picture.h"

namespace resources {

QIcon AppIcon() {
    QIcon icon;
    icon.addPixmap(LoadPicture(":/icons/tyvolan-24.png"));
    icon.addPixmap(LoadPicture(":/icons/tyvolan-32.png"));
    icon.addPixmap(LoadPicture(":/icons/tyvolan-48.png"));
    return icon;
}

}  // namespace resources
