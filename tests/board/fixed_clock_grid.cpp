// Prints a generated grid, with every clock reading the same: two runs of this
// program differ only by what the system's entropy gave each.
#include "board/board.h"
#include "engine/random_source.h"

#include <cstdint>
#include <cstdio>

int main() {
    // As a browser's coarse clock reads when Generate is pressed at the same
    // moment after every load.
    engine::SetClockReader([]() -> std::uint32_t { return 4'000'000'000u; });
    board::TBoard board;
    board::GenerateBoard(board);
    for (const auto& row : board.Cells) {
        for (const auto& cell : row) {
            std::printf("%s ", cell.c_str());
        }
        std::printf("\n");
    }
    return 0;
}
