#include "window_class.h"

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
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
