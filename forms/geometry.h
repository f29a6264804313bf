// Plain values that describe where a control stands and how it is drawn, in
// pixels at 96 dots per inch.
#pragma once

#include <cstdint>
#include <string_view>

namespace forms {

struct Point {
    int left = 0;
    int top = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A font by its designed family; sizes are pixels, so that the fixed layouts
// do not follow the screen's dots per inch.
struct Font {
    std::string_view family;
    int pixels = 0;
    bool bold = false;
};

// 0xRRGGBB.
using Colour = std::uint32_t;

// What a window's title bar offers. Every window of the program keeps its size:
// none is resizable or maximised.
struct WindowFrame {
    bool systemMenu = false;  // and with it the close button
    bool minimiseButton = false;
    bool stayOnTop = false;
};

}  // namespace forms
