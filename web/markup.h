// Texts written into the page's files, each in the form its language reads.
#pragma once

#include <string>
#include <string_view>

namespace web {

// For HTML text and double-quoted attribute values: &, <, > and " as references.
std::string HtmlEscaped(std::string_view text);

// CR LF and a lone CR as LF, as a browser reads the text of a page: what a
// digest of the page's text must be taken over, whatever the checkout's line ends.
std::string WithLfNewlines(std::string_view text);

// A JSON string, quotes included.
std::string JsonString(std::string_view text);

// A CSS string, quotes included, as a font family is named.
std::string CssString(std::string_view text);

}  // namespace web
