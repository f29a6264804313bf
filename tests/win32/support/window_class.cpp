/*
 * Looks through the calling thread's windows, or those below a given one, and picks them by class
 * name. The system's enumeration functions take a plain callback, so each lambda captures nothing
 * and gets its results object through the LPARAM; the enumeration ends before the call returns, so
 * a local object will do.
 */
#include "window_class.h"

#include <commctrl.h>

std::wstring ClassOf(HWND window) {
    // Room for 63 characters and the terminator; a longer name is cut, and a failed call leaves
    // the empty string.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::vector<HWND> ChildrenOf(HWND window) {
    std::vector<HWND> children;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

int WindowsOfClass(const wchar_t* className) {
    struct Count {
        const wchar_t* className;
        int found = 0;
    } count{className};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& c = *reinterpret_cast<Count*>(parameter);
            c.found += ClassOf(window) == c.className ? 1 : 0;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.found;
}

HWND ShownToolTip(HWND owner) {
    struct Search {
        HWND owner;
        HWND found = nullptr;
    } search{owner};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(parameter);
            if (ClassOf(window) == TOOLTIPS_CLASSW && IsWindowVisible(window) &&
                GetWindow(window, GW_OWNER) == s.owner) {
                // Returning FALSE ends the enumeration at the first match.
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}
