/*
 * Predicts a line edit's text after one key by working on copies of its text and caret, leaving
 * the field alone. It reads the field and the clipboard as they are now, so it has to be called
 * before the key is delivered.
 */
#include "field_editing.h"

#include "real_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

QString Edited(const QLineEdit& field, qsizetype room, const KeyPress& key) {
    QString text = field.text();
    qsizetype caret = field.cursorPosition();
    const qsizetype selected = field.selectedText().size();
    // Says whether anything was removed, so that Backspace and Delete take no further character
    // after a selection. The caret moves to the selection's start, since it may have stood at
    // either end.
    const auto removeSelection = [&] {
        if (selected == 0) {
            return false;
        }
        caret = field.selectionStart();
        text.remove(caret, selected);
        return true;
    };

    if (key.modifiers.testFlag(Qt::ControlModifier)) {
        if (key.key == Qt::Key_V) {
            const QString clip = QGuiApplication::clipboard()->text();
            if (!clip.isEmpty() || selected > 0) {
                removeSelection();
                // Room is measured after the selection is gone: with room 2, "12" with "2"
                // selected and "345" pasted, one place is free and the result is "13".
                text.insert(caret, clip.left(room - text.size()));
            }
        }
        return text;  // Ctrl+A selects and changes nothing
    }
    switch (key.key) {
    case Qt::Key_Backspace:
        if (!removeSelection() && caret > 0) {
            text.remove(caret - 1, 1);
        }
        return text;
    case Qt::Key_Delete:
        if (!removeSelection() && caret < text.size()) {
            text.remove(caret, 1);
        }
        return text;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return text;
    default:
        removeSelection();
        if (text.size() < room) {
            text.insert(caret, key.text);
        }
        return text;
    }
}
