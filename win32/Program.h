// The program from start to end.
#pragma once

// Sets up the common controls, builds the main window and the hidden
// About window, shows the main window as `show` says (the nCmdShow of
// wWinMain) and runs until the main window closes. Returns the exit code; an
// error before the windows are up is shown in a box and gives 1.
int RunProgram(int show);
