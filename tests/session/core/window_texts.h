// The 76 texts of the main window's fields, in one flat order: the grid row by
// row, then the hit column, then the drawn combination.
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr int GridRows = 10;
inline constexpr int GridColumns = 6;
inline constexpr int FieldCount = GridRows * GridColumns + GridRows + GridColumns;

// Indexes into WindowTexts::texts; rows and columns count from 0.
constexpr int GridIndex(int row, int column) {
    return row * GridColumns + column;
}
constexpr int HitIndex(int row) {
    return GridRows * GridColumns + row;
}
constexpr int DrawnIndex(int column) {
    return GridRows * GridColumns + GridRows + column;
}
constexpr bool IsDrawnIndex(int index) {
    return index >= DrawnIndex(0) && index < FieldCount;
}

// The name of the field at index: Edit1..Edit60, hit1..hit10, value1..value6.
std::string FieldName(int index);

struct WindowTexts {
    std::array<std::u16string, FieldCount> texts;

    std::u16string& grid(int row, int column) { return texts[GridIndex(row, column)]; }
    const std::u16string& grid(int row, int column) const { return texts[GridIndex(row, column)]; }
    std::u16string& hit(int row) { return texts[HitIndex(row)]; }
    const std::u16string& hit(int row) const { return texts[HitIndex(row)]; }
    std::u16string& drawn(int column) { return texts[DrawnIndex(column)]; }
    const std::u16string& drawn(int column) const { return texts[DrawnIndex(column)]; }

    bool operator==(const WindowTexts&) const = default;
};

// A text fit for a one-line message, in UTF-8: quoted, and cut short when long.
std::string Quoted(std::u16string_view text);

// Names the first field whose text differs, with both texts; empty when none does.
std::string FirstDifference(const WindowTexts& expected, const WindowTexts& shown);
