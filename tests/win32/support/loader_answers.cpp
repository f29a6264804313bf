/*
 * Answers the program's lookups of DLLs and functions, refusing or replacing what the test has
 * named and passing the rest to the real functions. The constructor sets `answering` and hooks
 * four imports; the hook functions are static and reach the test's settings through that one
 * pointer, so only one object may live at a time. Settings made later count from the next call on.
 */
#include "loader_answers.h"

#include <cwctype>

namespace {

// The file name of a DLL named with or without its folder, in lower case.
std::wstring FileNameOf(LPCWSTR name) {
    std::wstring file(name);
    // L"C:\\Windows\\ShCore.dll" becomes L"shcore.dll". Names are brought to this form both when
    // stored and when looked up, so folder and case do not matter.
    if (const auto slash = file.find_last_of(L"\\/"); slash != std::wstring::npos) {
        file.erase(0, slash + 1);
    }
    for (wchar_t& c : file) {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return file;
}

// LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR ... LOAD_LIBRARY_SEARCH_DEFAULT_DIRS.
constexpr DWORD SearchFlags = 0x00001F00;

}  // namespace

TLoaderAnswers::TLoaderAnswers() {
    answering = this;
    getProc_.emplace("kernel32.dll", "GetProcAddress", reinterpret_cast<void*>(&GetProc));
    moduleHandle_.emplace("kernel32.dll", "GetModuleHandleW",
                          reinterpret_cast<void*>(&ModuleHandle));
    // From here on, making a hook itself goes through ModuleHandle, with the null name that stands
    // for the program.
    loadEx_.emplace("kernel32.dll", "LoadLibraryExW", reinterpret_cast<void*>(&LoadEx));
    load_.emplace("kernel32.dll", "LoadLibraryW", reinterpret_cast<void*>(&Load));
}

TLoaderAnswers::~TLoaderAnswers() {
    load_.reset();
    loadEx_.reset();
    moduleHandle_.reset();
    getProc_.reset();
    // Cleared last, because a hook still in place would read it.
    answering = nullptr;
}

void TLoaderAnswers::Missing(const std::string& function) {
    missing_.insert(function);
}

void TLoaderAnswers::Replaced(const std::string& function, void* replacement) {
    replaced_[function] = replacement;
}

void TLoaderAnswers::MissingLibrary(const std::wstring& dll) {
    missingLibraries_.insert(FileNameOf(dll.c_str()));
}

bool TLoaderAnswers::Asked(std::string_view function) const {
    return asked_.find(function) != asked_.end();
}

FARPROC TLoaderAnswers::Real(HMODULE module, const char* function) const {
    // Goes past the hook: the call is neither recorded nor answered by the test's settings.
    return getProc_->Original<FARPROC WINAPI(HMODULE, LPCSTR)>()(module, function);
}

bool TLoaderAnswers::IsMissingLibrary(LPCWSTR name) const {
    // A null name means the program itself and is never missing.
    return name != nullptr && missingLibraries_.count(FileNameOf(name)) != 0;
}

FARPROC WINAPI TLoaderAnswers::GetProc(HMODULE module, LPCSTR name) {
    // An ordinal, not a name, in the low word alone.
    if ((reinterpret_cast<ULONG_PTR>(name) >> 16) != 0) {
        const std::string function(name);
        // Recorded before the answer is chosen, so a refused function counts as asked for too.
        answering->asked_.insert(function);
        // Looked at before the replacements: a function named in both is missing.
        if (answering->missing_.count(function) != 0) {
            SetLastError(ERROR_PROC_NOT_FOUND);
            return nullptr;
        }
        if (const auto replaced = answering->replaced_.find(function);
            replaced != answering->replaced_.end()) {
            return reinterpret_cast<FARPROC>(replaced->second);
        }
    }
    return answering->Real(module, name);
}

HMODULE WINAPI TLoaderAnswers::ModuleHandle(LPCWSTR name) {
    if (answering->IsMissingLibrary(name)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return answering->moduleHandle_->Original<HMODULE WINAPI(LPCWSTR)>()(name);
}

HMODULE WINAPI TLoaderAnswers::LoadEx(LPCWSTR name, HANDLE file, DWORD flags) {
    // Comes before the name is looked at, so a missing DLL asked for with these flags is counted
    // as refused and gives the error for the parameter.
    if (answering->withoutSearchFlags_ && (flags & SearchFlags) != 0) {
        ++answering->searchFlagsRefused_;
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (answering->IsMissingLibrary(name)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return answering->loadEx_->Original<HMODULE WINAPI(LPCWSTR, HANDLE, DWORD)>()(name, file,
                                                                                  flags);
}

// Takes no flags, so WithoutSearchFlags has no effect on it.
HMODULE WINAPI TLoaderAnswers::Load(LPCWSTR name) {
    if (answering->IsMissingLibrary(name)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return answering->load_->Original<HMODULE WINAPI(LPCWSTR)>()(name);
}
