// The About window as designed: its place for every control, its fonts,
// colours and texts. Each front end builds the window from these values.
#pragma once

#include "forms/geometry.h"

#include <array>
#include <string_view>

namespace forms::about_window {

// The window's designed name.
inline constexpr std::string_view WindowName = "Form3";
inline constexpr std::string_view Caption = "Про Програму ...";
// The client area, the status bar included.
inline constexpr Size Client{655, 322};
inline constexpr int StatusBarHeight = 19;
// Fixed in size, on top of every ordinary window, with no system menu and so
// no buttons in its title bar.
inline constexpr WindowFrame Frame{false, false, true};
// Read by screen readers as a dialog, which they read out as it opens.
inline constexpr bool ReadAsDialog = true;

inline constexpr Colour Green = 0x008000;
inline constexpr Colour Navy = 0x000080;
inline constexpr Font WindowFont{"Trebuchet MS", 13, false};

inline constexpr std::string_view PictureName = "Image1";
inline constexpr Rect Picture{11, 12, 250, 269};
inline constexpr std::string_view PictureFile = "about";  // without ".png"
inline constexpr std::string_view PictureAccessibleName =
    "Малюнок: золота зірка над лотерейними кулями та квитком";

// Navy, bold, sized to its text.
inline constexpr Font LineFont{"Trebuchet MS", 15, true};

struct Line {
    std::string_view name;
    Point place;
    std::string_view text;
};

// The program's line and the maker's five, as configured.
std::array<Line, 6> Lines();

// The "ОК" button: its picture to the left of the caption, the two centred
// together with a gap between them.
struct Button {
    std::string_view name;
    Rect place;
    std::string_view caption;
    Font font;  // navy
    std::string_view picture;
    Size pictureSize;
    int pictureGap = 0;
    std::string_view accessibleDescription;
};

inline constexpr Button OkButton{
    "BitBtn1", {536, 241, 113, 42},          "ОК", {"Trebuchet MS", 17, false}, "ok", {37, 36},
    4,         "Закриває вікно про програму"};

}  // namespace forms::about_window
