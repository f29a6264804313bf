/*
 * Turns a field's kind, row and column into its index, names, place and text, and works out the
 * order of creation and the moves of the arrow keys. Where a function switches on the kind, Drawn
 * breaks out to the return after the switch. Fields() and FieldIndex() express one order twice, as
 * loops and as arithmetic, so a change to one needs the same change in the other. An arrow key's
 * move goes from field to table cell through CellOf(), takes one step, and comes back through
 * FieldAt().
 */
#include "forms/main_window.h"

#include "forms/scaling.h"

#include <string>
#include <utility>

namespace forms::main_window {

namespace {

std::string Numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace

std::array<Field, FieldCount> Fields() {
    std::array<Field, FieldCount> fields{};
    // Runs across both loops and ends at 6 + 10 * 7 = 76, which is FieldCount, so no element keeps
    // its default value.
    std::size_t next = 0;
    for (int c = 0; c < board::ColumnCount; ++c) {
        fields[next++] = {FieldKind::Drawn, 0, c};
    }
    for (int r = 0; r < board::RowCount; ++r) {
        for (int c = 0; c < board::ColumnCount; ++c) {
            fields[next++] = {FieldKind::Grid, r, c};
        }
        fields[next++] = {FieldKind::Hit, r, 0};
    }
    return fields;
}

std::array<Control, FieldCount + 2> CreationOrder() {
    std::array<Control, FieldCount + 2> order{};
    std::size_t next = 0;
    for (const Field field : Fields()) {
        order[next++] = field;
        // Matches once, at the last drawn field, and so fills the two places the array has beyond
        // FieldCount. The pointers stay valid because both buttons are constants with static
        // storage.
        if (field == Field{FieldKind::Drawn, 0, board::ColumnCount - 1}) {
            order[next++] = &OrderButton;
            order[next++] = &GenerateButton;
        }
    }
    return order;
}

int FieldHeight(int textHeight, int dpi) {
    return textHeight + Scaled(FieldPadding, dpi);
}

std::size_t FieldIndex(Field field) {
    // The drawn fields, then each grid row followed by its hit field.
    const int rowStart = board::ColumnCount + field.row * (board::ColumnCount + 1);
    switch (field.kind) {
    case FieldKind::Grid:
        // For row 2, column 3, rowStart is 6 + 2 * 7 = 20 and the index 23; that row's hit field
        // has index 26.
        return static_cast<std::size_t>(rowStart + field.column);
    case FieldKind::Hit:
        return static_cast<std::size_t>(rowStart + board::ColumnCount);
    case FieldKind::Drawn:
        break;
    }
    return static_cast<std::size_t>(field.column);
}

std::string Name(Field field) {
    switch (field.kind) {
    case FieldKind::Grid:
        // Counts through the grid row by row from 1: row 1, column 0 gives 1 * 6 + 0 + 1 = 7,
        // "Edit7".
        return Numbered("Edit", field.row * board::ColumnCount + field.column + 1);
    case FieldKind::Hit:
        return Numbered("hit", field.row + 1);
    case FieldKind::Drawn:
        break;
    }
    return Numbered("value", field.column + 1);
}

std::string AccessibleName(Field field) {
    switch (field.kind) {
    case FieldKind::Grid:
        return Numbered("Ряд ", field.row + 1) + Numbered(", число ", field.column + 1);
    case FieldKind::Hit:
        return Numbered("Попадання, ряд ", field.row + 1);
    case FieldKind::Drawn:
        break;
    }
    return Numbered("Випавше число ", field.column + 1);
}

Point Place(Field field) {
    switch (field.kind) {
    case FieldKind::Grid:
        // at() throws std::out_of_range for a row or column outside the table; a negative one
        // converts to a huge index and throws too.
        return {GridLefts.at(field.column), GridTops.at(field.row)};
    case FieldKind::Hit:
        return {HitLeft, GridTops.at(field.row) - HitAboveRow};
    case FieldKind::Drawn:
        break;
    }
    return {DrawnLefts.at(field.column), DrawnTop};
}

bool IsTabStop(Field field) {
    return field.kind == FieldKind::Drawn;
}

int MaxLength(Field field) {
    return field.kind == FieldKind::Drawn ? DrawnMaxLength : 0;
}

const std::string& Text(const board::TBoard& board, Field field) {
    switch (field.kind) {
    case FieldKind::Grid:
        return board.Cells.at(field.row).at(field.column);
    case FieldKind::Hit:
        return board.Hits.at(field.row);
    case FieldKind::Drawn:
        break;
    }
    return board.Drawn.at(field.column);
}

std::string& Text(board::TBoard& board, Field field) {
    // as_const picks the const overload; without it this function would call itself without end.
    // Casting const away is allowed because the caller's board is not const.
    return const_cast<std::string&>(Text(std::as_const(board), field));
}

std::string Text(const Heading& heading) {
    return std::string(heading.hyphensBefore, '-') + ' ' + std::string(heading.words) + ' ' +
           std::string(heading.hyphensAfter, '-');
}

std::string AccessibleName(const Heading& heading) {
    return std::string(heading.words);
}

namespace {

// The board as a table: the grid's columns 0 to 5 and the hit column 6 in rows
// 0 to 9, the drawn fields in row 10 under the grid's columns.
constexpr int HitColumn = board::ColumnCount;
constexpr int DrawnRow = board::RowCount;

// May lie outside the table for a moment: ArrowMovesTo() steps first and leaves the bounds to
// FieldAt().
struct Cell {
    int row = 0;
    int column = 0;
};

Cell CellOf(Field field) {
    switch (field.kind) {
    case FieldKind::Grid:
        return {field.row, field.column};
    case FieldKind::Hit:
        return {field.row, HitColumn};
    case FieldKind::Drawn:
        break;
    }
    return {DrawnRow, field.column};
}

// Undoes CellOf(). The row of a drawn field and the column of a hit field are set to 0, as in
// Fields(), so that the results compare equal with ==.
std::optional<Field> FieldAt(Cell cell) {
    if (cell.row < 0 || cell.row > DrawnRow || cell.column < 0 || cell.column > HitColumn) {
        return std::nullopt;
    }
    if (cell.row == DrawnRow) {
        if (cell.column == HitColumn) {
            return std::nullopt;  // nothing under the hit column
        }
        return Field{FieldKind::Drawn, 0, cell.column};
    }
    if (cell.column == HitColumn) {
        return Field{FieldKind::Hit, cell.row, 0};
    }
    return Field{FieldKind::Grid, cell.row, cell.column};
}

// Left or Right leaves the text rather than moving the caret in it.
bool LeavesText(Arrow arrow, Caret caret) {
    // A selection decides by itself: while part of the text is selected the arrow stays in the
    // field, even with the caret at an end.
    if (caret.selected > 0) {
        return caret.selected == caret.length;
    }
    // In an empty text position and length are both 0, so either arrow leaves it.
    return arrow == Arrow::Left ? caret.position == 0 : caret.position == caret.length;
}

}  // namespace

std::optional<Field> ArrowMovesTo(Field from, Arrow arrow, Caret caret) {
    Cell cell = CellOf(from);
    switch (arrow) {
    case Arrow::Up:
        --cell.row;
        break;
    case Arrow::Down:
        ++cell.row;
        break;
    case Arrow::Left:
    case Arrow::Right:
        // Up and Down never look at the caret; this test belongs to the sideways arrows.
        if (from.kind == FieldKind::Drawn || !LeavesText(arrow, caret)) {
            return std::nullopt;
        }
        // Left from column 0 gives -1, which FieldAt() turns into no move, so the walk doesn't
        // wrap to another row.
        cell.column += arrow == Arrow::Left ? -1 : 1;
        break;
    }
    return FieldAt(cell);
}

}  // namespace forms::main_window
