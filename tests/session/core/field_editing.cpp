/*
 * Predicts a field's text after one key, working on a copy of the state. Keys that edit first
 * remove any selection, which moves the caret to its start, and then insert or erase there.
 */
#include "field_editing.h"

#include <algorithm>

std::u16string Edited(const FieldState& field, std::size_t room, const KeyPress& key,
                      std::u16string_view clipboard) {
    std::u16string text = field.text;
    std::size_t caret = field.caret;
    const auto removeSelection = [&] {
        if (field.selected == 0) {
            return false;
        }
        caret = field.selectionStart;
        text.erase(caret, field.selected);
        return true;
    };
    const auto insert = [&](std::u16string_view typed) {
        // The comparison keeps the unsigned difference from wrapping when the text is already over
        // room. Pasting "123" into an empty field with room 2 inserts "12".
        const std::size_t free = room > text.size() ? room - text.size() : 0;
        text.insert(caret, typed.substr(0, std::min(free, typed.size())));
    };

    switch (key.key) {
    case Key::Paste:
        if (!clipboard.empty() || field.selected > 0) {
            removeSelection();
            insert(clipboard);
        }
        return text;
    case Key::Backspace:
        // A removed selection uses up the key; only without one does a neighbouring character go.
        if (!removeSelection() && caret > 0) {
            text.erase(caret - 1, 1);
        }
        return text;
    case Key::Delete:
        if (!removeSelection() && caret < text.size()) {
            text.erase(caret, 1);
        }
        return text;
    case Key::Character:
        removeSelection();
        insert(std::u16string_view(&key.character, 1));
        return text;
    default:  // moving, pressing, selecting all
        return text;
    }
}
