#include "web/font_stacks.h"

#include "web/markup.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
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

constexpr std::string_view Generic = "sans-serif";

std::string Families(const LookAlikes& stack) {
    std::string css = CssString(stack.designed);
    for (const std::string_view family : stack.families) {
        css += ", " + CssString(family);
    }
    return css + ", " + std::string(Generic);
}

}  // namespace

std::string CssFont(const forms::Font& font, std::string_view size) {
    return std::string(font.bold ? "bold " : "") + std::string(size) + " " + std::string(Generic);
}

std::string DesignedFamiliesRule(std::string_view selector, std::string_view family) {
    for (const LookAlikes& stack : Stacks) {
        if (stack.designed == family) {
            return ":root." + std::string(FacesClass) + " " + std::string(selector) +
                   " { font-family: " + Families(stack) + "; }\n";
        }
    }
    throw std::logic_error("no look-alikes are known for the font " + std::string(family));
}

}  // namespace web
