// Reading a compiled-in picture.
#pragma once

#include <QPixmap>

namespace resources {

// The PNG at path (one of picture_paths.h, or an icon), read as PNG only: a
// reader left to guess would load and ask every image plugin first, which
// costs the program's start-up several libraries it never needs.
QPixmap LoadPicture(const char* path);

}  // namespace resources
