// What a painted picture, icon file or SVG holds, compared with the committed
// one: the pixels of every PNG and of every image of an .ico decoded as
// straight ARGB (a PNG by Qt's reader, libpng, not by the painter's own
// encoder; a DIB of an .ico from its rows, as stored), exact by the painter's
// own arithmetic; an SVG, which the painter writes as text, its text. How zlib
// compresses a PNG is no part of it: another zlib or Qt may write the same
// pixels in other bytes.
#pragma once

#include <QByteArray>
#include <QString>

// Empty when the two files of that name (its ending says the kind) hold the
// same; else what differs first, e.g. the first differing pixel.
QString PaintedContentDifference(const QString& name, const QByteArray& painted,
                                 const QByteArray& committed);
