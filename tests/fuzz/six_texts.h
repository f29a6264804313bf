// Six drawn texts cut from one fuzz input.
#pragma once

#include "engine/drawn.h"

#include <string_view>

namespace fuzz {

// Text k is what stands between newline k - 1 and newline k: the input is cut
// at its first five newlines, and the sixth text is all that follows the fifth,
// further newlines included. Texts the input does not reach are empty.
engine::TDrawnTexts SixTexts(std::string_view input);

}  // namespace fuzz
