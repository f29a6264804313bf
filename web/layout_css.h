// The layout's style sheet: the place, size, font and colour of
// every control of both windows, as forms/ gives them, in pixels at 96 dots
// per inch, which are the browser's CSS pixels.
#pragma once

#include <string>

namespace web {

std::string LayoutCss();

}  // namespace web
