// A picture of the program's own, compiled in as PNG and decoded for a
// screen's density into 32-bit premultiplied pixels, so that its transparent
// parts are drawn as such.
#pragma once

#include "win32/GdiObject.h"

#include "forms/geometry.h"

#include <string_view>

class TPicture {
public:
    TPicture() = default;

    // The picture `name` (a file name of resources/pictures without ".png"),
    // `designed` pixels at 96 dots per inch, at `dpi`: the painting made for
    // that density if there is one, else a larger one scaled down, else a
    // smaller one scaled up (forms::PictureScalesFor). Throws if it is not in
    // the program or cannot be read.
    static TPicture Load(std::string_view name, forms::Size designed, UINT dpi);

    bool Empty() const { return bitmap_.Get() == nullptr; }
    SIZE Size() const { return size_; }
    // The 32-bit premultiplied pixels, top row first.
    HBITMAP Bitmap() const { return bitmap_.Get(); }

    // Blends the picture onto `dc` with its top-left corner at left, top.
    void Draw(HDC dc, int left, int top) const;

private:
    TBitmap bitmap_;
    SIZE size_{0, 0};
};
