// The 76 texts of the main window's fields, in one flat order: the grid row by
// row, then the hit column, then the drawn combination.
#pragma once

#include <QString>

#include <array>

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

// The object name of the field at index: Edit1..Edit60, hit1..hit10, value1..value6.
QString FieldName(int index);

struct WindowTexts {
    std::array<QString, FieldCount> texts;

    QString& grid(int row, int column) { return texts[GridIndex(row, column)]; }
    const QString& grid(int row, int column) const { return texts[GridIndex(row, column)]; }
    QString& hit(int row) { return texts[HitIndex(row)]; }
    const QString& hit(int row) const { return texts[HitIndex(row)]; }
    QString& drawn(int column) { return texts[DrawnIndex(column)]; }
    const QString& drawn(int column) const { return texts[DrawnIndex(column)]; }

    bool operator==(const WindowTexts&) const = default;
};

// A text fit for a one-line message: quoted, and cut short when long.
QString Quoted(const QString& text);

// Names the first field whose text differs, with both texts; empty when none does.
QString FirstDifference(const WindowTexts& expected, const WindowTexts& shown);
