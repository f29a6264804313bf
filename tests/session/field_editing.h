// What a key does to the text of a single-line field: typing replaces the
// selection or goes in at the caret while there is room, Backspace and Delete
// take the selection or one character, Ctrl+V pastes the clipboard, and the
// keys that move (the arrows too) or press change nothing.
#pragma once

#include <QString>

class QLineEdit;
struct KeyPress;

// The field's text after key, for a field that takes room characters at most.
QString Edited(const QLineEdit& field, qsizetype room, const KeyPress& key);
