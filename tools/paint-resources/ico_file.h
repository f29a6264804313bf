// Windows icon files (.ico) holding several sizes of one picture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace painter {

// The bytes of an .ico file with one entry per picture (straight ARGB32), in
// the given order. A picture up to 48 pixels wide and high is a 32-bit
// bottom-up DIB with its alpha channel and the 1-bit mask that older readers
// use; a larger one, up to 256, is a PNG, which Windows reads at any size and
// which is much smaller there. Larger pictures are refused.
QByteArray IcoFile(const QList<QImage>& pictures);

}  // namespace painter
