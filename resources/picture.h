// Reading a compiled-in picture in every density it was painted in.
#pragma once

#include "forms/picture_scales.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <string_view>

namespace resources {

// Where the picture `name` (its file name without ".png", as forms gives it:
// "generate", "about") is compiled in as painted at `scale` (1 to
// forms::LargestPaintedScale): ":/pictures/generate@2x.png", as Qt names them.
QString PicturePath(std::string_view name, int scale);

// The compiled-in PNG at `path`, read as PNG only: a reader left to guess
// would load and ask every image plugin first, which costs the program's
// start-up several libraries it never needs.
QPixmap ReadPng(const QString& path);

// The picture `name` as an icon of its own size that draws, at any device
// pixel ratio, from the painting forms::PaintedScaleFor chooses for that ratio,
// scaled down smoothly in between: never scaled up from a smaller one, as Qt's
// own icons do at ratios such as 1.25 and 1.5. For a button, or with
// pixmap(size, ratio) for a label.
QIcon LoadPicture(std::string_view name);

}  // namespace resources
