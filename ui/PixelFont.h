// Fonts sized in pixels, so that the fixed layouts do not depend on the
// screen's dots per inch.
#pragma once

#include <QFont>
#include <QString>

inline QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
