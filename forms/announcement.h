// What a screen reader is told after a command, so that its result is heard
// without looking at the window. UTF-8, in words and digits only: commas and
// full stops, which no screen reader spells out at its usual punctuation level.
#pragma once

#include "board/board.h"

#include <string>

namespace forms {

// After Generate, from the board as it left it: the best hit count (or that
// none were counted, the drawn combination being incomplete), then every row
// with its numbers and, when counted, its hits.
std::string GenerateAnnouncement(const board::TBoard& board);

// After Order: the drawn combination as it now stands, or that it is incomplete
// and so was left as it was.
std::string OrderAnnouncement(const board::TBoard& board);

}  // namespace forms
