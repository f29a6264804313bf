#include "web/markup.h"

#include <cstdio>

namespace web {

namespace {

// \uXXXX for JSON, "\XX " for CSS: the control characters, which neither
// language takes as they are.
std::string Escape(const char* format, unsigned char code) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, static_cast<unsigned>(code));
    return escaped;
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (code < 0x20) {
            quoted += Escape("\\u%04x", code);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string CssString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (code < 0x20 || code == 0x7f) {
            quoted += Escape("\\%x ", code);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace web
