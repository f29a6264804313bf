// First placement of a window.
#pragma once

class QWidget;

// Moves a top-level window so that it sits in the middle of its screen's
// available area (the screen without task bars and docks).
void CentreOnScreen(QWidget& window);
