// The page, index.html: both windows and the error box as forms/ describes
// them, with every text, accessible name and description, the tab order and
// the Enter walk. The places and fonts are in the layout's style sheet.
#pragma once

#include <string>

namespace web {

std::string PageHtml();

}  // namespace web
