#include "win32/SystemLibrary.h"

#include <string>

HMODULE SystemLibrary(const wchar_t* name) {
    if (const HMODULE loaded = GetModuleHandleW(name)) {
        return loaded;
    }
    if (const HMODULE loaded = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        return loaded;
    }
    // Windows 7 without its update of 2011 knows no LOAD_LIBRARY_SEARCH_SYSTEM32:
    // the full path then, which is searched nowhere else.
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return nullptr;
    }
    const std::wstring path = std::wstring(folder, length) + L"\\" + name;
    return LoadLibraryW(path.c_str());
}
