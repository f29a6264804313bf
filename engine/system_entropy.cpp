#include "engine/system_entropy.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#else
#include <unistd.h>
#endif

namespace engine {
namespace {

#if defined(_WIN32)
// RtlGenRandom, exported by advapi32 as SystemFunction036 since Windows XP but
// declared by no header; looked up at run time so that nothing new is imported.
using RtlGenRandomFunction = BOOLEAN(WINAPI*)(PVOID, ULONG);

// advapi32 from the system's own folder, never a DLL of that name elsewhere.
HMODULE Advapi32() {
    constexpr const wchar_t* Name = L"advapi32.dll";
    if (const HMODULE loaded = GetModuleHandleW(Name)) {
        return loaded;
    }
    if (const HMODULE loaded = LoadLibraryExW(Name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        return loaded;
    }
    // Windows 7 without its update of 2011 knows no LOAD_LIBRARY_SEARCH_SYSTEM32.
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return nullptr;
    }
    return LoadLibraryW((std::wstring(folder, length) + L"\\" + Name).c_str());
}
#endif

}  // namespace

std::optional<std::uint32_t> SystemEntropy() {
    std::uint32_t bits = 0;
#if defined(_WIN32)
    const HMODULE dll = Advapi32();
    if (dll == nullptr) {
        return std::nullopt;
    }
    const auto generate = reinterpret_cast<RtlGenRandomFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(dll, "SystemFunction036")));
    if (generate == nullptr || !generate(&bits, sizeof bits)) {
        return std::nullopt;
    }
#else
    if (getentropy(&bits, sizeof bits) != 0) {
        return std::nullopt;
    }
#endif
    return bits;
}

}  // namespace engine
