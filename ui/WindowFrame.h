// A window's title bar as forms describes it, in Qt's window flags.
#pragma once

#include "forms/geometry.h"

#include <Qt>

inline Qt::WindowFlags WindowFlagsOf(const forms::WindowFrame& frame) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.systemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (frame.minimiseButton) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (frame.stayOnTop) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    return flags;
}
