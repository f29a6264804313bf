/*
 * Joins fixed prefixes and suffixes to the caller's names, taken as given, to make the site's
 * relative paths and element ids.
 */
#include "web/site.h"

#include "forms/about_window.h"

namespace web {

std::string PicturePath(std::string_view paintedName) {
    return "pictures/" + std::string(paintedName) + ".png";
}

// (512, true) gives "icons/tyvolan-maskable-512.png", (192, false) "icons/tyvolan-192.png".
std::string IconPath(int size, bool maskable) {
    return "icons/tyvolan-" + std::string(maskable ? "maskable-" : "") + std::to_string(size) +
           ".png";
}

std::string AboutId(std::string_view name) {
    return std::string(forms::about_window::WindowName) + "-" + std::string(name);
}

std::string ClientId(std::string_view window) {
    return std::string(window) + "-client";
}

// "OK" gives "ErrorBox-OK"; both views are copied because string_views have no + of their own.
std::string ErrorBoxPartId(std::string_view part) {
    return std::string(ErrorBoxId) + "-" + std::string(part);
}

std::string ViewportContent() {
    return "width=device-width, initial-scale=1, interactive-widget=resizes-visual";
}

}  // namespace web
