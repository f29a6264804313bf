// The main window as designed: every control's name, place, font, text and
// accessible name, the tab order and the walk of the Enter key. Each front end
// builds its window from these values and nothing else.
#pragma once

#include "forms/geometry.h"

#include "board/board.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace forms::main_window {

// The window's designed name, and its menu bar's.
inline constexpr std::string_view WindowName = "Form1";
inline constexpr std::string_view MenuBarName = "MainMenu1";

// The client area, the status bar included.
inline constexpr Size Client{520, 621};
inline constexpr int StatusBarHeight = 19;
// Fixed in size; closed and minimised from the title bar.
inline constexpr WindowFrame Frame{true, true, false};

inline constexpr Font WindowFont{"MS Sans Serif", 11, false};
inline constexpr std::string_view AboutMenuItem = "Про програму ...";
inline constexpr std::string_view AboutMenuItemName = "About1";
// The menu bar's height where the front end draws it itself, as the page
// does; a desktop system draws its own.
inline constexpr int MenuBarHeight = 20;

// --- the 76 fields of the board ----------------------------------------------

inline constexpr Font FieldFont{"Comic Sans MS", 24, true};
inline constexpr int FieldWidth = 35;
// A field is as high as its font's text plus this.
inline constexpr int FieldPadding = 6;
// The height of a field whose font's text is `textHeight` pixels high on a
// screen of `dpi`.
int FieldHeight(int textHeight, int dpi);
// The drawn fields take two characters; the others any number.
inline constexpr int DrawnMaxLength = 2;

inline constexpr std::array<int, board::ColumnCount> GridLefts = {15, 71, 127, 183, 239, 295};
inline constexpr std::array<int, board::RowCount> GridTops = {34,  82,  131, 179, 227,
                                                              275, 323, 371, 419, 467};
inline constexpr int HitLeft = 382;
inline constexpr int HitAboveRow = 2;  // each hit field sits a little higher than its row
inline constexpr std::array<int, board::ColumnCount> DrawnLefts = {16, 72, 128, 184, 240, 296};
inline constexpr int DrawnTop = 547;

enum class FieldKind { Grid, Hit, Drawn };

// One field of the board; row and column count from 0 (row is 0 for a drawn
// field, column 0 for a hit field).
struct Field {
    FieldKind kind = FieldKind::Grid;
    int row = 0;
    int column = 0;

    friend bool operator==(const Field&, const Field&) = default;
};

inline constexpr std::size_t FieldCount =
    board::RowCount * board::ColumnCount + board::RowCount + board::ColumnCount;

// Every field, drawn fields first, then each grid row followed by its hit
// field: created in this order, the tab stops come first.
std::array<Field, FieldCount> Fields();
// Where `field` stands in Fields(), which is also the order a front end keeps
// its controls in.
std::size_t FieldIndex(Field field);

std::string Name(Field field);            // "Edit7", "hit2", "value1"
std::string AccessibleName(Field field);  // "Ряд 2, число 1", "Попадання, ряд 2", ...
Point Place(Field field);                 // top-left corner; the height follows the font
bool IsTabStop(Field field);              // only the drawn fields
int MaxLength(Field field);               // 0: no limit
std::string& Text(board::TBoard& board, Field field);
const std::string& Text(const board::TBoard& board, Field field);

// --- headings ----------------------------------------------------------------

inline constexpr int HeadingHeight = 13;

// A heading is its words between two rulers of hyphens.
struct Heading {
    std::string_view name;
    Point place;
    int hyphensBefore = 0;
    std::string_view words;
    int hyphensAfter = 0;
};

inline constexpr std::array<Heading, 3> Headings = {{
    {"Label2", {12, 11}, 40, "Авто комбінації", 39},      // over the grid
    {"Label3", {344, 11}, 4, "К-ть попадань", 4},         // over the hit column
    {"Label1", {11, 523}, 35, "Випавша комбінація", 36},  // over the drawn fields
}};
inline constexpr const Heading& DrawnHeading = Headings[2];

// What the heading shows: the rulers, each a blank away from the words.
std::string Text(const Heading& heading);
// What a screen reader says for it: the words alone, without the rulers.
std::string AccessibleName(const Heading& heading);

// --- the two picture buttons -------------------------------------------------

// A picture without a caption: the accessible name, which the tool tip shows
// too, says what it does; the description, read after it, says more.
struct PictureButton {
    std::string_view name;
    Rect place;
    std::string_view picture;  // the picture's file name without ".png"
    Size pictureSize;
    std::string_view accessibleName;
    std::string_view accessibleDescription;
};

inline constexpr PictureButton GenerateButton{
    "BitBtn1",
    {440, 452, 54, 54},
    "generate",
    {32, 28},
    "Згенерувати комбінації",
    "Десять нових випадкових рядів по шість чисел. Попадання рахує, коли випавша комбінація "
    "повна"};
inline constexpr PictureButton OrderButton{"BitBtn2",
                                           {439, 542, 55, 49},
                                           "order",
                                           {36, 34},
                                           "Впорядкувати випавшу комбінацію",
                                           "Розставляє шість випавших чисел за зростанням"};
// Set on the Generate button though it shows no caption.
inline constexpr Font GenerateButtonFont{"Comic Sans MS", 16, false};

// --- the order of creation ---------------------------------------------------

// A field of the board or a picture button.
using Control = std::variant<Field, const PictureButton*>;

// Every field and both picture buttons in the order a front end creates them:
// the drawn fields, Order and Generate as Tab visits them, then the grid row
// by row, each row's hit field after it. The tab stops come first wherever a
// platform falls back on the order of creation.
std::array<Control, FieldCount + 2> CreationOrder();

// --- the keyboard ------------------------------------------------------------

// Where the keyboard is when the window first opens, its whole text selected so
// that the first key typed replaces it.
inline constexpr std::string_view StartFocus = "value1";

inline constexpr std::array<std::string_view, 8> TabOrder = {
    "value1", "value2", "value3", "value4", "value5", "value6", "BitBtn2", "BitBtn1"};

// Where Enter in value1 ... value6 moves the focus; a field reached this way
// has its whole text selected.
inline constexpr std::array<std::string_view, board::ColumnCount> EnterMovesTo = {
    "value2", "value3", "value4", "value5", "value6", "BitBtn2"};

// The arrow keys walk the board, which Tab leaves to the drawn fields and the
// buttons: Up and Down go to the field above or below in the same column, the
// drawn fields being the row under the grid; Left and Right go along a row of
// the grid, the hit field last. A field reached this way has its whole text
// selected, as after Tab.
enum class Arrow { Up, Down, Left, Right };

// Where a field's caret stands: counted in the units of the front end's text.
struct Caret {
    int position = 0;
    int length = 0;    // of the whole text
    int selected = 0;  // length of the selection, 0 for none
};

// The field the arrow moves the focus to, if any. Left and Right leave a grid
// or hit field only when its whole text is selected or the caret is at that
// end with nothing selected; otherwise they move the caret, as they do in the
// drawn fields always.
std::optional<Field> ArrowMovesTo(Field from, Arrow arrow, Caret caret);

}  // namespace forms::main_window
