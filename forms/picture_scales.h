// The pictures are painted at their designed size and at two and three times
// it ("generate", "generate@2x", "generate@3x"). On a denser screen the
// painting meant for it is drawn, or one larger scaled down, so that no
// picture is blown up while a sharper one exists.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace forms {

inline constexpr int LargestPaintedScale = 3;

// The painted scale a screen of `dpi` draws from: the smallest that covers
// dpi / 96, scaled down to the screen where it is larger.
int PaintedScaleFor(int dpi);

// The painted scales to try at `dpi`, where a painting may be missing, best
// first: PaintedScaleFor(dpi), then the larger ones, then the smaller ones from
// the largest down.
std::array<int, LargestPaintedScale> PictureScalesFor(int dpi);

// "generate" at scale 1, "generate@2x" at scale 2, ...
std::string PaintedPictureName(std::string_view picture, int scale);

}  // namespace forms
