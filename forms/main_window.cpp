#include "forms/main_window.h"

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

std::string Name(Field field) {
    switch (field.kind) {
    case FieldKind::Grid:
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
    return const_cast<std::string&>(Text(std::as_const(board), field));
}

std::string Text(const Heading& heading) {
    return std::string(heading.hyphensBefore, '-') + ' ' + std::string(heading.words) + ' ' +
           std::string(heading.hyphensAfter, '-');
}

}  // namespace forms::main_window
