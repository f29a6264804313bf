// The designed fonts as the page asks for them.
#pragma once

#include "forms/geometry.h"

#include <string>
#include <string_view>

namespace web {

// A CSS font shorthand: weight, `size` (a CSS length) and the families to
// try, the designed one first, then look-alikes that players' systems have (or
// that the page brings: Comic Neue), then a generic family.
std::string CssFont(const forms::Font& font, std::string_view size);

}  // namespace web
