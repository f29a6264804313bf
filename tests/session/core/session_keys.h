// The keys a session presses, named apart from any windowing system; each
// session's driver turns them into the system's own key events.
#pragma once

#include <string>

enum class Key {
    Character,  // types KeyPress::character; a blank is the space bar
    Backspace,
    Delete,
    Tab,
    Backtab,  // Shift+Tab
    Return,
    KeypadEnter,
    Escape,
    Up,
    Down,
    Left,
    Right,
    SelectAll,  // Ctrl+A
    Paste,      // Ctrl+V
};

struct KeyPress {
    Key key = Key::Character;
    char16_t character = 0;
};

inline KeyPress Typing(char16_t character) {
    return {Key::Character, character};
}

inline bool IsArrow(const KeyPress& press) {
    return press.key == Key::Up || press.key == Key::Down || press.key == Key::Left ||
           press.key == Key::Right;
}

// Enter and the space bar press a focused button.
inline bool PressesAButton(const KeyPress& press) {
    return press.key == Key::Return || press.key == Key::KeypadEnter ||
           (press.key == Key::Character && press.character == u' ');
}
