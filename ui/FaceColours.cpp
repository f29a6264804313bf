/*
 * Converts between Qt's colours and plain RGB numbers, so that the contrast decision is left to
 * forms::ReadableText.
 */
#include "ui/FaceColours.h"

#include "forms/contrast.h"

#include <QWidget>

namespace {

forms::Colour Rgb(const QColor& colour) {
    // Drops the alpha byte, which rgb() sets to 255: red, 0xFFFF0000, becomes 0xFF0000.
    return colour.rgb() & 0xFFFFFF;
}

}  // namespace

QColor QtColour(forms::Colour colour) {
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

QColor TextOnFace(const QColor& design, const QPalette& palette) {
    const forms::Colour drawn =
        forms::ReadableText(Rgb(design), Rgb(palette.color(QPalette::Button)),
                            {Rgb(palette.color(QPalette::ButtonText)), false});
    // An unchanged result returns the caller's own QColor.
    return drawn == Rgb(design) ? design : QtColour(drawn);
}

void SetForeground(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    // An empty palette resolves every role it does not set from the window's.
    QPalette palette;
    palette.setColor(role, colour);
    widget.setPalette(palette);
}
