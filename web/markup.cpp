/*
 * Escapes texts for HTML, JSON and CSS and evens out line ends, each in one pass over the bytes
 * that copies whatever needs no change. JSON and CSS strings share Quoted(), differing in the
 * escape's format and in whether DEL is escaped.
 */
#include "web/markup.h"

#include <cstdio>

namespace web {

namespace {

// In double quotes, with a backslash before a quote or a backslash; a control
// character (and, where `escapeDelete`, DEL) as `format` writes its code.
std::string Quoted(std::string_view text, const char* format, bool escapeDelete) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Unsigned, as a UTF-8 byte above 0x7f could be negative as a char and pass for a control
        // character.
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (code < 0x20 || (escapeDelete && code == 0x7f)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, format, static_cast<unsigned>(code));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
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
    return Quoted(text, "\\u%04x", false);
}

std::string CssString(std::string_view text) {
    // The blank ends the escape: without it, a hex digit that follows would be read as part of the
    // code.
    return Quoted(text, "\\%x ", true);
}

std::string WithLfNewlines(std::string_view text) {
    std::string lf;
    lf.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR before an LF is dropped, as the LF is copied next: CR LF CR gives two LFs.
        if (text[i] != '\r') {
            lf += text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            lf += '\n';
        }
    }
    return lf;
}

}  // namespace web
