// The program's icon, for the windows' title bars and the task bar.
#pragma once

#include <QIcon>

#include <array>

namespace resources {

// The sizes the star is painted in, those of the desktop's icon theme.
inline constexpr std::array<int, 8> AppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The golden star in every size it was painted in, so that the desktop picks
// the one that fits the place and the screen's density instead of scaling
// another up.
QIcon AppIcon();

}  // namespace resources
