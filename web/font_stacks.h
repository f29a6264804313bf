// The designed fonts as the page asks for them.
#pragma once

#include "forms/geometry.h"

#include <string>
#include <string_view>

namespace web {

// A CSS font shorthand: weight, `size` (a CSS length) and the browser's
// generic family, which the page shows until it has FacesClass.
std::string CssFont(const forms::Font& font, std::string_view size);

// The class of the page's root that puts the designed faces to use, which
// the script sets once the window is painted. Until then every font is the
// browser's sans-serif at its designed size: finding each designed family
// among the system's fonts is a call to the browser's font service that
// would hold the first picture of the window back.
inline constexpr std::string_view FacesClass = "faces";

// The rule that gives what `selector` picks the families of the designed
// font `family` once the root has FacesClass: the designed one first, then
// look-alikes that players' systems have (or that the page brings: Comic
// Neue), then the generic one. It outweighs any rule of `selector` alone.
std::string DesignedFamiliesRule(std::string_view selector, std::string_view family);

}  // namespace web
