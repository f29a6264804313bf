/*
 * Turns one KeyPress into calls of PressKey or TypeText. Named keys go through a switch with fixed
 * virtual-key codes; a character is first looked up in the keyboard layout and falls back to
 * TypeText when neither a plain nor a shifted key gives it.
 */
#include "windows_keys.h"

#include "real_input.h"

#include <optional>
#include <string>
#include <utility>

namespace {

// The key a character is typed with on this keyboard, and whether with
// Shift; nothing where it takes more, or the keyboard has no such key.
std::optional<std::pair<WORD, bool>> KeyOf(char16_t character) {
    const SHORT key = VkKeyScanW(static_cast<wchar_t>(character));
    // The low byte is the virtual key, the high byte the modifiers: 1 Shift, 2 Ctrl, 4 Alt. So
    // 0x0141 is key 0x41 with Shift, while 0x0632, which needs Ctrl and Alt, is refused, as is -1,
    // no key at all.
    if (key == -1 || (HIBYTE(key) & ~1) != 0) {
        return std::nullopt;
    }
    return std::pair{static_cast<WORD>(LOBYTE(key)), (HIBYTE(key) & 1) != 0};
}

void Type(char16_t character) {
    if (const auto typed = KeyOf(character)) {
        if (typed->second) {
            PressKey(typed->first, {VK_SHIFT});
        } else {
            PressKey(typed->first);
        }
    } else {
        TypeText(std::wstring(1, static_cast<wchar_t>(character)));
    }
}

}  // namespace

void PressOnKeyboard(const KeyPress& key) {
    constexpr bool extended = true;  // the arrows, Delete and the keypad's Enter
    switch (key.key) {
    case Key::Character:
        Type(key.character);
        break;
    case Key::Backspace:
        PressKey(VK_BACK);
        break;
    case Key::Delete:
        PressKey(VK_DELETE, {}, extended);
        break;
    case Key::Tab:
        PressKey(VK_TAB);
        break;
    case Key::Backtab:
        PressKey(VK_TAB, {VK_SHIFT});
        break;
    case Key::Return:
        PressKey(VK_RETURN);
        break;
    // The same virtual key as Return: only the extended flag tells the two apart.
    case Key::KeypadEnter:
        PressKey(VK_RETURN, {}, extended);
        break;
    case Key::Escape:
        PressKey(VK_ESCAPE);
        break;
    case Key::Up:
        PressKey(VK_UP, {}, extended);
        break;
    case Key::Down:
        PressKey(VK_DOWN, {}, extended);
        break;
    case Key::Left:
        PressKey(VK_LEFT, {}, extended);
        break;
    case Key::Right:
        PressKey(VK_RIGHT, {}, extended);
        break;
    case Key::SelectAll:
        PressKey('A', {VK_CONTROL});
        break;
    case Key::Paste:
        PressKey('V', {VK_CONTROL});
        break;
    }
}
