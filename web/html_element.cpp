/*
 * Builds an element as plain strings: the constructor finishes the start tag, the adding methods
 * append to the content, and Markup() joins both with the end tag. A child is copied in as text
 * when it is added, so it must be complete by then.
 */
#include "web/html_element.h"

#include "web/markup.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace web {

namespace {

// The ones the page uses, which have no end tag.
constexpr std::array<std::string_view, 4> VoidElements = {"img", "input", "link", "meta"};

bool IsVoid(std::string_view name) {
    return std::find(VoidElements.begin(), VoidElements.end(), name) != VoidElements.end();
}

}  // namespace

HtmlElement::HtmlElement(std::string_view name, const std::vector<Attribute>& attributes)
    : name_(name), startTag_("<" + std::string(name)) {
    for (const Attribute& attribute : attributes) {
        startTag_ +=
            " " + std::string(attribute.name) + "=\"" + HtmlEscaped(attribute.value) + "\"";
    }
    startTag_ += ">";
}

HtmlElement& HtmlElement::Text(std::string_view text) {
    return Verbatim(HtmlEscaped(text));
}

HtmlElement& HtmlElement::Verbatim(std::string_view markup) {
    // Text(), Inline() and Line() all add through here, so this one check covers them.
    if (IsVoid(name_)) {
        // A mistake in the page's own code, found when the site is built.
        throw std::logic_error("<" + name_ + "> holds no content");
    }
    content_ += markup;
    return *this;
}

HtmlElement& HtmlElement::Inline(const HtmlElement& child) {
    return Verbatim(child.Markup());
}

HtmlElement& HtmlElement::Line(const HtmlElement& child) {
    // Only the first child needs a newline ahead of it, to leave the start tag's line; a later one
    // relies on the newline that ended the one before.
    if (!inLines_) {
        Verbatim("\n");
        inLines_ = true;
    }
    return Verbatim(child.Markup() + "\n");
}

std::string HtmlElement::Markup() const {
    if (IsVoid(name_)) {
        return startTag_;
    }
    return startTag_ + content_ + "</" + name_ + ">";
}

}  // namespace web
