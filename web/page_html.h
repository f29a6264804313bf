// The page, index.html: both windows and the error box as forms/ describes
// them, with every text, accessible name and description, the tab order and
// the Enter walk, and `styleSheet` within it: a page that needs nothing more
// to be painted, which its Content-Security-Policy allows by its digest.
#pragma once

#include <string>
#include <string_view>

namespace web {

std::string PageHtml(std::string_view styleSheet);

}  // namespace web
