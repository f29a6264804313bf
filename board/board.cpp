#include "board/board.h"

#include "engine/random_source.h"

#include <charconv>
#include <optional>

namespace board {
namespace {

void WriteNumber(std::string& text, std::int32_t value) {
    // to_chars into a stack buffer: the short texts stay in the string's own
    // storage, so writing a board allocates nothing.
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.assign(buffer, result.ptr);
}

void WriteCombination(TRowTexts& texts, const engine::TCombination& c) {
    for (int i = 0; i < ColumnCount; ++i) {
        WriteNumber(texts[i], c[i]);
    }
}

}  // namespace

TRowTexts InitialRow() {
    TRowTexts row = Filled<std::string, ColumnCount>(std::string(engine::Placeholder));
    row[0] = " -";
    return row;
}

void GenerateBoard(TBoard& board) {
    const bool complete = engine::DrawnComplete(board.Drawn);
    if (complete) {
        for (std::string& hit : board.Hits) {
            hit.assign(1, '0');  // not = "0": GCC 12 warns falsely on that (PR105329)
        }
    }
    // Nothing can change the drawn texts while the command runs, so one
    // conversion serves all ten rows; a failure still comes before any row.
    const std::optional<engine::TCombination> drawn =
        complete ? std::optional(engine::ReadDrawn(board.Drawn)) : std::nullopt;

    for (int r = 0; r < RowCount; ++r) {
        engine::ReseedFromClock();
        engine::TCombination row = engine::DrawCombination();
        engine::OrderCombination(row);
        WriteCombination(board.Cells[r], row);
        if (drawn) {
            WriteNumber(board.Hits[r], engine::CountHits(row, *drawn));
        }
    }
}

void OrderDrawn(TBoard& board) {
    if (!engine::DrawnComplete(board.Drawn)) {
        return;
    }
    engine::TCombination drawn = engine::ReadDrawn(board.Drawn);
    engine::OrderCombination(drawn);
    WriteCombination(board.Drawn, drawn);
}

}  // namespace board
