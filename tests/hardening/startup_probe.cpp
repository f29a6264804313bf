// A program with nothing of its own, built as the Windows program is: what it
// imports is what the toolchain's start-up code imports, for the Windows 7
// check to tell those from the program's own.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return 0;
}
