// The program's icon, for the windows' title bars and the task bar.
#pragma once

#include <QIcon>

namespace resources {

// The golden star, with the 24, 32 and 48 pixel drawings it was made in, so
// that the desktop picks the one that fits instead of scaling another.
QIcon AppIcon();

}  // namespace resources
