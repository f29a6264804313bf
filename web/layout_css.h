// The layout's style sheet: the place, size, font and colour of every control
// of both windows in each arrangement, as forms/ gives them, and which screen
// takes which arrangement at what scale. A designed pixel at 96 dots per inch
// is a CSS pixel on a desktop.
#pragma once

#include <string>

namespace web {

std::string LayoutCss();

}  // namespace web
