// What a key does to the text of a single-line field: typing replaces the
// selection or goes in at the caret while there is room, Backspace and Delete
// take the selection or one character, Ctrl+V pastes the clipboard, and the
// keys that move (the arrows too) or press change nothing.
#pragma once

#include "session_keys.h"

#include <cstddef>
#include <string>
#include <string_view>

// A field as the key finds it.
struct FieldState {
    std::u16string text;
    std::size_t caret = 0;
    std::size_t selectionStart = 0;
    std::size_t selected = 0;  // length of the selection, 0 for none
};

// The field's text after key, for a field that takes room characters at most.
std::u16string Edited(const FieldState& field, std::size_t room, const KeyPress& key,
                      std::u16string_view clipboard);
