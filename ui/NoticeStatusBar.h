// The status bar both windows share: one panel with the maker's notice.
#pragma once

class QStatusBar;
class QWidget;

// A StatusBar1 of the given height, in the system's status-bar font and text
// colour whatever its window uses, without a size grip. The notice is plain
// text and permanent, so no status message can hide it.
QStatusBar* NewNoticeStatusBar(QWidget* window, int height);

// The notice's colour from the application's palette again, after it changed:
// the system's text colour where it stands out from the windows' face.
void ColourNotice(QStatusBar& status);
