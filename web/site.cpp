#include "web/site.h"

namespace web {

std::string PicturePath(std::string_view paintedName) {
    return "pictures/" + std::string(paintedName) + ".png";
}

std::string IconPath(int size, bool maskable) {
    return "icons/tyvolan-" + std::string(maskable ? "maskable-" : "") + std::to_string(size) +
           ".png";
}

std::string AboutId(std::string_view name) {
    return "Form3-" + std::string(name);
}

std::string ViewportContent() {
    return "width=device-width, initial-scale=1, interactive-widget=resizes-visual";
}

}  // namespace web
