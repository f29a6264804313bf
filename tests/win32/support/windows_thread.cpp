/*
 * Puts the calling thread in a single-threaded COM apartment and registers the common control
 * classes, before windows use either.
 */
#include "windows_thread.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

void PrepareThreadForWindows() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}
