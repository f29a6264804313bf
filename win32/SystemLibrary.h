// Functions of system DLLs that the program does without at its start, or
// that older systems lack, loaded when first needed instead of imported.
// Looked up again on every call, never kept: a DLL stays loaded, and the
// lookup costs little beside the rare calls that need it (a window made, a
// screen reader's question), so the program's whole view of the system is
// what the system answers now.
#pragma once

#include <windows.h>

// The DLL `name` of the system's own folder, loaded and kept for the program's
// life; never one of that name found first elsewhere (beside the program, in
// the current folder). Null where the system has no such DLL.
HMODULE SystemLibrary(const wchar_t* name);

// A function of such a DLL; null where the system lacks the DLL or the function.
template <class Function> Function* SystemFunction(const wchar_t* library, const char* name) {
    const HMODULE dll = SystemLibrary(library);
    if (dll == nullptr) {
        return nullptr;
    }
    // Through void(*)(), the one function type any other may be cast from.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(dll, name)));
}

// A function of user32, which every windowed program has loaded.
template <class Function> Function* UserFunction(const char* name) {
    return SystemFunction<Function>(L"user32.dll", name);
}
