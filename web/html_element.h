// An element of the page, built as the page reads: its attributes, then its
// content, text and elements within its line or each child on a line of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace web {

struct Attribute {
    std::string_view name;
    std::string value;
};

class HtmlElement {
public:
    explicit HtmlElement(std::string_view name, const std::vector<Attribute>& attributes = {});

    // Text as it is shown: escaped.
    HtmlElement& Text(std::string_view text);
    // Characters that are already what the page must hold (a style sheet).
    HtmlElement& Verbatim(std::string_view markup);
    // An element within the line, after what is there.
    HtmlElement& Inline(const HtmlElement& child);
    // An element on a line of its own, after the ones before it.
    HtmlElement& Line(const HtmlElement& child);

    // Its start tag, content and end tag; a void element (img, input, meta,
    // link) has its start tag alone, and no content.
    std::string Markup() const;

private:
    std::string name_;
    std::string startTag_;
    std::string content_;
    bool inLines_ = false;
};

}  // namespace web
