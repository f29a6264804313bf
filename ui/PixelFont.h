// Fonts sized in pixels, so that the fixed layouts do not depend on the
// screen's dots per inch.
#pragma once

#include "forms/geometry.h"
#include "ui/QtText.h"

#include <QFont>
#include <QString>

inline QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

inline QFont PixelFont(const forms::Font& font) {
    return PixelFont(QtText(font.family), font.pixels, font.bold);
}
