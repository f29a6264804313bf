#include "web/site.h"

#include "forms/main_window.h"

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
    return "width=" + std::to_string(forms::main_window::Client.width);
}

}  // namespace web
