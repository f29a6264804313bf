// The texts the main window's board holds, in the order of the fields: what
// each field must show, read from the program's own board.
#pragma once

#include "window_texts.h"

#include "board/board.h"

WindowTexts BoardTexts(const board::TBoard& board);
