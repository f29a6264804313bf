// Texts that more than one place of the program shows.
#pragma once

#include <QString>

// The caption of the main window and of every error box.
inline QString ApplicationTitle() {
    return QStringLiteral("Тиволан для Супер Лото ®");
}

// The maker's notice in the status bars.
QString MakerNotice();
