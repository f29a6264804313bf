// Reading a compiled-in picture in every density it was painted in.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>

namespace resources {

// Each picture is painted at 1, 2 and 3 device pixels to a unit.
inline constexpr std::array<int, 3> PictureDensities{1, 2, 3};

// Where the picture at `path` (one of picture_paths.h) is painted for
// `density`: path itself for 1, name@2x.png and name@3x.png for 2 and 3, as
// Qt names them.
QString DensityPath(const char* path, int density);

// The compiled-in PNG at `path`, read as PNG only: a reader left to guess
// would load and ask every image plugin first, which costs the program's
// start-up several libraries it never needs.
QPixmap ReadPng(const QString& path);

// The picture at `path` as an icon of its own size that draws, at any device
// pixel ratio, from the density painted for that ratio or the next one up,
// scaled down smoothly in between: never scaled up from a smaller one, as
// Qt's own icons do at ratios such as 1.25 and 1.5. For a button, or with
// pixmap(size, ratio) for a label.
QIcon LoadPicture(const char* path);

}  // namespace resources
