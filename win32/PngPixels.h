// The program's own PNG pictures, read without the Windows Imaging Component:
// bringing up COM's imaging for two small button pictures would cost the
// start-up more than everything else the pictures need. Plain code over plain
// values, with zlib for the compressed data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// 32-bit pixels as a top-down DIB section holds them for AlphaBlend: blue,
// green, red and alpha from the lowest byte up, the colours premultiplied by
// alpha; top row first.
struct TPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> bgra;
};

// A PNG of 8-bit RGB or RGBA, not interlaced: the kinds the program's painter
// writes. Throws std::runtime_error saying what is wrong for any other kind
// and for damaged data.
TPixels ReadPng(const std::uint8_t* bytes, std::size_t size);

// The picture resampled to width × height (each above 0): averaged over the
// area each new pixel covers where it gets smaller, interpolated between the
// nearest pixels where it grows. Integer arithmetic, so the same on every processor.
TPixels Resampled(const TPixels& picture, int width, int height);
