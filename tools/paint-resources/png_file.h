// PNG files written the same way every time.
#pragma once

#include <QByteArray>
#include <QImage>

namespace painter {

// The bytes of a PNG file of `picture`: 8-bit RGBA for straight ARGB32, 8-bit
// RGB for RGB32 (opaque). Only the image itself is stored (IHDR, IDAT, IEND:
// no gamma, resolution, time or text), each row's filter is chosen by a fixed
// rule and zlib compresses at level 9, so the same pixels give the same bytes.
// Any other format is refused.
QByteArray PngFile(const QImage& picture);

}  // namespace painter
