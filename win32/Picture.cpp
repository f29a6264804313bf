/*
 * Finds a compiled-in PNG, decodes it, brings it to the size wanted at the screen's density and
 * keeps it as a 32-bit DIB section. Load does all of this once, so that Draw has only to blend.
 * Each failure in Load is thrown with the picture's name in it.
 */
#include "win32/Picture.h"

#include "win32/PngPixels.h"
#include "win32/WideText.h"

#include "forms/picture_scales.h"
#include "forms/scaling.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

struct TPainting {
    const void* bytes = nullptr;
    DWORD size = 0;
};

// The compiled-in PNG of the best painting for `dpi` (see forms/picture_scales.h).
TPainting FindPainting(std::string_view name, UINT dpi) {
    const HMODULE program = GetModuleHandleW(nullptr);
    for (const int scale : forms::PictureScalesFor(static_cast<int>(dpi))) {
        // As win32/CMakeLists.txt names them: "@" is "_".
        std::string painted = forms::PaintedPictureName(name, scale);
        std::replace(painted.begin(), painted.end(), '@', '_');
        const std::wstring resource = WideText(painted);
        const HRSRC found = FindResourceW(program, resource.c_str(), MAKEINTRESOURCEW(10));
        // A scale that was not compiled in is no error: the next best one is tried, and only an
        // exhausted list throws.
        if (found == nullptr) {
            continue;
        }
        const HGLOBAL loaded = LoadResource(program, found);
        if (loaded != nullptr) {
            // The bytes belong to the program's module, so nobody frees them.
            return {LockResource(loaded), SizeofResource(program, found)};
        }
    }
    throw std::runtime_error("the picture '" + std::string(name) + "' is not in the program");
}

}  // namespace

TPicture TPicture::Load(std::string_view name, forms::Size designed, UINT dpi) {
    const TPainting painting = FindPainting(name, dpi);
    TPixels pixels;
    try {
        pixels = ReadPng(static_cast<const std::uint8_t*>(painting.bytes), painting.size);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("the picture '" + std::string(name) +
                                 "' cannot be decoded: " + error.what());
    }
    const forms::Size wanted = forms::Scaled(designed, static_cast<int>(dpi));
    // The painting may have been made for another density; one that already fits keeps its exact
    // pixels.
    if (pixels.width != wanted.width || pixels.height != wanted.height) {
        pixels = Resampled(pixels, wanted.width, wanted.height);
    }

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = wanted.width;
    info.bmiHeader.biHeight = -wanted.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    TPicture picture;
    picture.bitmap_ = TBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (picture.bitmap_.Get() == nullptr) {
        throw std::runtime_error("no memory for the picture '" + std::string(name) + "'");
    }
    // One copy does for all rows: both sides are top row first, and 32-bit rows need no padding in
    // a DIB.
    std::memcpy(bits, pixels.bgra.data(), pixels.bgra.size() * sizeof pixels.bgra[0]);
    picture.size_ = {wanted.width, wanted.height};
    return picture;
}

void TPicture::Draw(HDC dc, int left, int top) const {
    if (Empty()) {
        return;
    }
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, bitmap_.Get());
    // The constant alpha of 255 leaves the pixels' own alpha alone to decide; AC_SRC_ALPHA expects
    // premultiplied colours, as ReadPng makes them.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, left, top, size_.cx, size_.cy, source, 0, 0, size_.cx, size_.cy, blend);
    // The bitmap must leave the DC before the DC is deleted.
    SelectObject(source, old);
    DeleteDC(source);
}
