/*
 * Turns flat field indexes into object names and words the first mismatch between two sets of
 * window texts as a one-line message.
 */
#include "window_texts.h"

QString FieldName(int index) {
    // With 60 grid cells and 10 hits, index 59 is Edit60, 60 is hit1, 69 is hit10 and 70 is
    // value1.
    if (index < HitIndex(0)) {
        return QStringLiteral("Edit%1").arg(index + 1);
    }
    if (index < DrawnIndex(0)) {
        return QStringLiteral("hit%1").arg(index - HitIndex(0) + 1);
    }
    return QStringLiteral("value%1").arg(index - DrawnIndex(0) + 1);
}

QString Quoted(const QString& text) {
    constexpr int Shown = 40;
    if (text.size() <= Shown) {
        return u'"' + text + u'"';
    }
    return u'"' + text.left(Shown) + QStringLiteral("\"... (%1 characters)").arg(text.size());
}

QString FirstDifference(const WindowTexts& expected, const WindowTexts& shown) {
    for (int i = 0; i < FieldCount; ++i) {
        if (expected.texts[i] != shown.texts[i]) {
            return QStringLiteral("%1 shows %2 where %3 was expected")
                .arg(FieldName(i), Quoted(shown.texts[i]), Quoted(expected.texts[i]));
        }
    }
    return {};
}
