/*
 * Tests only the returned length, so values longer than the buffer count too.
 */
#include "win32/FirstPaintExit.h"

#include <windows.h>

bool ExitAfterFirstPaintAsked() {
    wchar_t value[2];
    return GetEnvironmentVariableW(L"TYVOLAN_EXIT_AFTER_FIRST_PAINT", value, 2) > 0;
}
