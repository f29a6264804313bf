// The designed fonts as the page asks for them.
#pragma once

#include "forms/geometry.h"

#include <string>
#include <string_view>

namespace web {

// A CSS font shorthand: weight, `size` (a CSS length) and the families of
// the designed font, from the custom property that FontFamiliesCss() sets.
std::string CssFont(const forms::Font& font, std::string_view size);

// The class of the page's root that puts the designed faces to use, which
// the script sets once the window is painted. Until then every font is the
// browser's sans-serif at its designed size: finding each designed family
// among the system's fonts is a call to the browser's font service that
// would hold the first picture of the window back.
inline constexpr std::string_view FacesClass = "faces";

// Each designed font's families: the generic one, and with FacesClass the
// designed one first, then look-alikes that players' systems have (or that
// the page brings: Comic Neue), then the generic one.
std::string FontFamiliesCss();

}  // namespace web
