#include "web/font_stacks.h"

#include "web/markup.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace web {

namespace {

struct LookAlikes {
    std::string_view designed;
    std::initializer_list<std::string_view> families;
};

// Comic Neue comes with the page for systems without either. The rulers of
// hyphens over the fields need a narrow face to end where the fields do.
constexpr std::array<LookAlikes, 3> Stacks = {{
    {"Comic Sans MS", {"Comic Neue"}},
    {"MS Sans Serif",
     {"Microsoft Sans Serif", "Liberation Sans Narrow", "Arial Narrow", "Roboto Condensed",
      "sans-serif-condensed"}},
    {"Trebuchet MS", {"Open Sans"}},
}};

}  // namespace

std::string CssFont(const forms::Font& font, std::string_view size) {
    std::string css = font.bold ? "bold " : "";
    css += std::string(size) + " " + CssString(font.family);
    for (const LookAlikes& stack : Stacks) {
        if (stack.designed == font.family) {
            for (const std::string_view family : stack.families) {
                css += ", " + CssString(family);
            }
        }
    }
    return css + ", sans-serif";
}

}  // namespace web
