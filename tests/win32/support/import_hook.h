// Puts a function of the test's own in place of one that the test program
// imports from a system DLL, in the program's import table: every call that
// the program's own code (the windows' library linked into it) makes through
// that import reaches the replacement instead, while the system's own DLLs
// keep calling the real function. A function of the program that is running
// while the hook comes or goes may still hold the address it read before
// (compilers keep an import's address in a register within a function). For counting what the
// windows make and destroy, and for making one system call fail where a test needs it to.
#pragma once

#include <windows.h>

class TImportHook {
public:
    // Throws std::runtime_error when the program imports no such function.
    TImportHook(const char* dll, const char* function, void* replacement);
    ~TImportHook();
    TImportHook(const TImportHook&) = delete;
    TImportHook& operator=(const TImportHook&) = delete;

    // The real function, for the replacement to call on to.
    template <class Function> Function* Original() const {
        // Through void(*)(), the one function type any other may be cast from.
        return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(original_));
    }

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};
