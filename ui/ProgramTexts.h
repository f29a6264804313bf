// Texts that more than one place of the program shows.
#pragma once

#include "forms/texts.h"
#include "ui/QtText.h"

#include <QString>

// The caption of the main window and of every error box.
inline QString ApplicationTitle() {
    return QtText(forms::ApplicationTitle);
}

// The maker's notice in the status bars.
inline QString MakerNotice() {
    return QtText(forms::MakerNotice());
}
