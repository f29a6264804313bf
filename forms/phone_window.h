// The windows arranged for a finger on a narrow screen: the same controls,
// names, texts, tab order, walks and dialogs as the designed windows
// (forms/main_window.h, forms/about_window.h), placed anew. Places and sizes
// are in units of the narrowest phone held upright, 320 wide; a screen draws a
// unit PhoneScale() of its pixels (forms/arrangement.h).
#pragma once

#include "forms/geometry.h"
#include "forms/main_window.h"

#include "board/board.h"

#include <array>
#include <string_view>

namespace forms::phone_window {

// The menu item fills its bar, a finger high.
inline constexpr int MenuBarHeight = 44;
inline constexpr int StatusBarHeight = 20;
// Between the two bars.
inline constexpr Size Client{320, 605};
inline constexpr Size Window{Client.width, MenuBarHeight + Client.height + StatusBarHeight};

// --- the 76 fields ------------------------------------------------------------

// Square and a finger wide; the text at least 16 high, so that no phone zooms
// in on a field that takes the focus.
inline constexpr int FieldSize = 44;
inline constexpr Font FieldFont{main_window::FieldFont.family, 22, true};
// Between a field's border and its text, left and right.
inline constexpr int FieldInset = 4;

// A pixel between the grid's columns and rows, three before the hit column.
inline constexpr std::array<int, board::ColumnCount> GridLefts = {2, 47, 92, 137, 182, 227};
inline constexpr int HitLeft = 274;
inline constexpr std::array<int, board::RowCount> GridTops = {22,  67,  112, 157, 202,
                                                              247, 292, 337, 382, 427};
// Under the grid's columns, each hit field level with its row.
inline constexpr int DrawnTop = 495;

Rect Place(main_window::Field field);

// --- headings, buttons and the bars -----------------------------------------------

// No text smaller than 12.
inline constexpr Font HeadingFont{main_window::WindowFont.family, 12, false};

// Where a heading's words stand in its place; the rulers of hyphens on either
// side are cut where the place ends.
enum class Align { Centre, Right };

struct HeadingPlace {
    std::string_view name;  // as in main_window::Headings
    Rect place;
    Align align = Align::Centre;
};

// The hit column is too narrow for its heading, which ends over it instead.
inline constexpr std::array<HeadingPlace, 3> Headings = {{
    {"Label2", {2, 4, 225, 16}, Align::Centre},
    {"Label3", {227, 4, 91, 16}, Align::Right},
    {"Label1", {2, 477, 269, 16}, Align::Centre},
}};

// Side by side along the bottom, in the thumb's reach, in the order Tab
// visits them.
inline constexpr Rect OrderButton{2, 547, 156, 52};
inline constexpr Rect GenerateButton{162, 547, 156, 52};
Rect Place(const main_window::PictureButton& button);

// The menu item and the notice in the system's menu and status-bar faces, at
// these sizes.
inline constexpr int MenuFontPixels = 15;
inline constexpr int MenuItemPadding = 12;  // left and right of its text
inline constexpr int StatusBarFontPixels = 12;

// --- the dialogs ----------------------------------------------------------------

// The captions of the About window and the error box, and the error box's
// message and button, in the system's faces at this size; its button a
// finger high.
inline constexpr int DialogFontPixels = 15;
inline constexpr int MessageBoxButtonHeight = 44;

// --- the About window -------------------------------------------------------------

// As wide as the main window less a margin each side, its controls one under
// another and centred: the picture, the six lines (broken between words
// where they are too long), ОК.
namespace about {

inline constexpr int Margin = 8;
inline constexpr int Width = Client.width - 2 * Margin;
inline constexpr int Padding = 12;
inline constexpr int Gap = 8;
inline constexpr Size Picture{200, 215};
inline constexpr Size OkButton{128, 48};

}  // namespace about

}  // namespace forms::phone_window
