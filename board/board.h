// The 76 texts of the main window and the two commands that work on them.
#pragma once

#include "engine/drawn.h"

#include <array>
#include <string>

namespace board {

inline constexpr int RowCount = 10;
inline constexpr int ColumnCount = engine::CombinationSize;

using TRowTexts = std::array<std::string, ColumnCount>;

// The grid's first column starts as " -", every other field as "-".
TRowTexts InitialRow();

template <class T, std::size_t N> std::array<T, N> Filled(const T& value) {
    std::array<T, N> values;
    values.fill(value);
    return values;
}

struct TBoard {
    // Cells[0][0] is row 1, column 1 (Edit1); Hits[0] is hit1; Drawn[0] is value1.
    std::array<TRowTexts, RowCount> Cells = Filled<TRowTexts, RowCount>(InitialRow());
    std::array<std::string, RowCount> Hits =
        Filled<std::string, RowCount>(std::string(engine::Placeholder));
    engine::TDrawnTexts Drawn = Filled<std::string, ColumnCount>(std::string(engine::Placeholder));
};  // TBoard{} holds the initial texts

// Ten new rows, each ordered; when the drawn combination is complete, every hit
// field becomes "0" first and then the row's count. A drawn text that is no
// number throws EConvertError before any row is written.
void GenerateBoard(TBoard& board);

// Sorts a complete drawn combination and rewrites it in plain decimal; does
// nothing while any drawn field holds Placeholder. On EConvertError nothing changes.
void OrderDrawn(TBoard& board);

}  // namespace board
