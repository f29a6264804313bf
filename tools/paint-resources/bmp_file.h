// Windows bitmap files (.bmp) written the same way every time.
#pragma once

#include <QByteArray>
#include <QImage>

namespace painter {

// The bytes of a BMP file of the opaque RGB32 `picture`: a BITMAPINFOHEADER
// and 24-bit pixels, bottom row first, each row padded to four bytes, no
// compression, no colour table and no resolution, as every Windows since 3.0
// reads it (NSIS's pictures must be BMP). Any other format is refused.
QByteArray BmpFile(const QImage& picture);

}  // namespace painter
