// Windows icon files (.ico) holding several sizes of one picture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace painter {

// The bytes of an .ico file with one entry per picture, in the given order.
// Each entry is a 32-bit bottom-up DIB with its alpha channel and the 1-bit
// mask that older readers use; every picture must be at most 255 pixels wide
// and high.
QByteArray IcoFile(const QList<QImage>& pictures);

}  // namespace painter
