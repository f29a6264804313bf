#include "web/font_stacks.h"

#include "web/markup.h"

#include <array>
#include <cctype>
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

constexpr std::string_view Generic = "sans-serif";

// The custom property of a designed font's families: "--font-comic-sans-ms".
std::string FamiliesProperty(std::string_view designed) {
    std::string name = "--font-";
    for (const char c : designed) {
        name += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

std::string Families(const LookAlikes& stack) {
    std::string css = CssString(stack.designed);
    for (const std::string_view family : stack.families) {
        css += ", " + CssString(family);
    }
    return css + ", " + std::string(Generic);
}

}  // namespace

std::string CssFont(const forms::Font& font, std::string_view size) {
    return std::string(font.bold ? "bold " : "") + std::string(size) + " var(" +
           FamiliesProperty(font.family) + ")";
}

std::string FontFamiliesCss() {
    std::string generic;
    std::string designed;
    for (const LookAlikes& stack : Stacks) {
        generic += " " + FamiliesProperty(stack.designed) + ": " + std::string(Generic) + ";";
        designed += " " + FamiliesProperty(stack.designed) + ": " + Families(stack) + ";";
    }
    return ":root {" + generic + " }\n:root." + std::string(FacesClass) + " {" + designed + " }\n";
}

}  // namespace web
