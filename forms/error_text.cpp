#include "forms/error_text.h"

namespace forms {

std::string ErrorText(std::string_view message) {
    std::string text(message);
    // In UTF-8 the last byte of a character beyond ASCII is 0x80 or more, so
    // the last byte alone tells whether the last character's code is above '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        text += '.';
    }
    return text;
}

}  // namespace forms
