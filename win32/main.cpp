/*
 * Enters the program through RunProgram, whose result becomes the process exit code.
 */
#include "win32/Program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    return RunProgram(show);
}
