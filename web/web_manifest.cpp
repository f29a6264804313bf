#include "web/web_manifest.h"

#include "web/markup.h"
#include "web/site.h"

#include "forms/texts.h"

#include "resources/maker.h"

#include <string_view>

namespace web {

namespace {

std::string Member(std::string_view name, const std::string& json) {
    return "  " + JsonString(name) + ": " + json;
}

std::string Icon(int size, bool maskable) {
    const std::string sizes = std::to_string(size) + "x" + std::to_string(size);
    return "    {\"src\": " + JsonString(IconPath(size, maskable)) + ", \"sizes\": \"" + sizes +
           "\", \"type\": \"image/png\", \"purpose\": \"" + (maskable ? "maskable" : "any") + "\"}";
}

}  // namespace

std::string WebManifest() {
    const std::string members[] = {
        Member("id", "\"./\""),
        Member("name", JsonString(forms::ApplicationTitle)),
        // Under the icon on a phone's home screen: the program's name alone.
        Member("short_name", JsonString(maker::InternalName)),
        Member("description", JsonString(forms::Summary)),
        Member("lang", "\"uk\""),
        Member("dir", "\"ltr\""),
        // The folder's address, as the service worker keeps the page.
        Member("start_url", "\"./\""),
        Member("scope", "\"./\""),
        Member("display", "\"standalone\""),
        // Laid out for a phone upright or on its side, and for a tablet
        // either way.
        Member("orientation", "\"any\""),
        Member("background_color", JsonString(ButtonFace)),
        Member("theme_color", JsonString(ButtonFace)),
        Member("icons", "[\n" + Icon(192, false) + ",\n" + Icon(512, false) + ",\n" +
                            Icon(512, true) + ",\n" + "    {\"src\": " + JsonString(SvgIconFile) +
                            ", \"sizes\": \"any\", \"type\": \"image/svg+xml\", "
                            "\"purpose\": \"any\"}\n  ]"),
    };
    std::string json;
    for (const std::string& member : members) {
        json += (json.empty() ? "{\n" : ",\n") + member;
    }
    return json + "\n}\n";
}

}  // namespace web
