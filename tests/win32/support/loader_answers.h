// What the system's loader answers the program where it looks a DLL or a
// function up at run time, as an older or poorer system answers: named
// functions missing or replaced by the test's own, named DLLs missing, the
// LOAD_LIBRARY_SEARCH_ flags unknown (Windows 7 without its update of 2011).
// Through the program's imports of GetProcAddress, GetModuleHandleW,
// LoadLibraryExW and LoadLibraryW, for as long as one lives. Every function
// the program asks for is recorded: a test sees that its answer was heard,
// where a pointer kept from an earlier answer would never ask again.
#pragma once

#include "import_hook.h"

#include <windows.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class TLoaderAnswers {
public:
    TLoaderAnswers();
    ~TLoaderAnswers();
    TLoaderAnswers(const TLoaderAnswers&) = delete;
    TLoaderAnswers& operator=(const TLoaderAnswers&) = delete;

    // GetProcAddress answers null for it, with ERROR_PROC_NOT_FOUND.
    void Missing(const std::string& function);
    // GetProcAddress answers `replacement` for it.
    void Replaced(const std::string& function, void* replacement);
    // The DLL (L"shcore.dll") is neither loaded nor found.
    void MissingLibrary(const std::wstring& dll);
    // LoadLibraryExW refuses LOAD_LIBRARY_SEARCH_ flags with
    // ERROR_INVALID_PARAMETER, as a Windows 7 that does not know them.
    void WithoutSearchFlags() { withoutSearchFlags_ = true; }

    // Whether the program asked GetProcAddress for the function.
    bool Asked(std::string_view function) const;
    // How often a LoadLibraryExW with LOAD_LIBRARY_SEARCH_ flags was refused.
    int searchFlagsRefused() const { return searchFlagsRefused_; }

    // The real GetProcAddress, for a replacement to call on to.
    FARPROC Real(HMODULE module, const char* function) const;

private:
    static FARPROC WINAPI GetProc(HMODULE module, LPCSTR name);
    static HMODULE WINAPI ModuleHandle(LPCWSTR name);
    static HMODULE WINAPI LoadEx(LPCWSTR name, HANDLE file, DWORD flags);
    static HMODULE WINAPI Load(LPCWSTR name);
    bool IsMissingLibrary(LPCWSTR name) const;

    static inline TLoaderAnswers* answering = nullptr;
    // Made once `answering` is set: making a hook calls what another replaced.
    std::optional<TImportHook> getProc_;
    std::optional<TImportHook> moduleHandle_;
    std::optional<TImportHook> loadEx_;
    std::optional<TImportHook> load_;
    std::set<std::string> missing_;
    std::map<std::string, void*> replaced_;
    std::set<std::wstring> missingLibraries_;
    std::set<std::string, std::less<>> asked_;
    bool withoutSearchFlags_ = false;
    int searchFlagsRefused_ = 0;
};
