/*
 * Copies the board's texts into a WindowTexts, converting each with Utf16: row by row the grid
 * cells and the row's hit text, then the drawn fields.
 */
#include "board_texts.h"

#include "unicode_text.h"

WindowTexts BoardTexts(const board::TBoard& board) {
    WindowTexts texts;
    for (int r = 0; r < GridRows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        for (int c = 0; c < GridColumns; ++c) {
            texts.grid(r, c) = Utf16(board.Cells[row][static_cast<std::size_t>(c)]);
        }
        texts.hit(r) = Utf16(board.Hits[row]);
    }
    for (int c = 0; c < GridColumns; ++c) {
        texts.drawn(c) = Utf16(board.Drawn[static_cast<std::size_t>(c)]);
    }
    return texts;
}
