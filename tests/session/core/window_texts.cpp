/*
 * Words a mismatch between two sets of field texts for a message, with FirstDifference naming the
 * field through FieldName and cutting both texts through Quoted.
 */
#include "window_texts.h"

#include "unicode_text.h"

std::string FieldName(int index) {
    // The ranges are tested in ascending order: 59 gives "Edit60", 60 gives "hit1" and 70 gives
    // "value1".
    if (index < HitIndex(0)) {
        return "Edit" + std::to_string(index + 1);
    }
    if (index < DrawnIndex(0)) {
        return "hit" + std::to_string(index - HitIndex(0) + 1);
    }
    return "value" + std::to_string(index - DrawnIndex(0) + 1);
}

std::string Quoted(std::u16string_view text) {
    constexpr std::size_t Shown = 40;
    if (text.size() <= Shown) {
        return '"' + Utf8(text) + '"';
    }
    // The full length is given because the cut hides it: 41 UTF-16 units show as 40 and "(41
    // characters)".
    return '"' + Utf8(text.substr(0, Shown)) + "\"... (" + std::to_string(text.size()) +
           " characters)";
}

std::string FirstDifference(const WindowTexts& expected, const WindowTexts& shown) {
    for (int i = 0; i < FieldCount; ++i) {
        if (expected.texts[i] != shown.texts[i]) {
            return FieldName(i) + " shows " + Quoted(shown.texts[i]) + " where " +
                   Quoted(expected.texts[i]) + " was expected";
        }
    }
    return {};
}
