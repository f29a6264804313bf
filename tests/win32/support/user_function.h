// A function of user32 looked up at run time: the tests are built for
// Windows 7, as the program is, so the headers declare none of the newer
// ones, and a test must not import what the system it runs on may lack.
#pragma once

#include <windows.h>

// Null where this system's user32 lacks the function.
template <class Function> Function* UserFunction(const char* name) {
    // Through void(*)(), the one function type any other may be cast from.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}
