/*
 * Finds the place in the running program's import table that holds the address of a DLL's
 * function, and swaps that address while a hook lives. The constructor gets the slot from
 * FindSlot, keeps what it held and writes the replacement; the destructor writes the kept address
 * back. Two hooks on one slot must therefore go in the reverse order of their coming, or the wrong
 * address is left behind.
 */
#include "import_hook.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Offsets in the image's headers and tables count from the module's base.
template <class T> T* At(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

// The import table's slot through which `module` calls `function` of `dll`.
void** FindSlot(HMODULE module, const char* dll, const char* function) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* headers = At<const IMAGE_NT_HEADERS>(module, static_cast<DWORD>(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) {
        return nullptr;
    }
    for (auto* library = At<const IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress);
         library->Name != 0; ++library) {
        // DLL names are compared without regard to case, function names below exactly.
        if (_stricmp(At<const char>(module, library->Name), dll) != 0) {
            continue;
        }
        // The names, and beside them the addresses the loader filled in.
        auto* name = At<const IMAGE_THUNK_DATA>(module, library->OriginalFirstThunk != 0
                                                            ? library->OriginalFirstThunk
                                                            : library->FirstThunk);
        // Advances in step with `name`, so the address found belongs to the name that matched.
        auto* address = At<IMAGE_THUNK_DATA>(module, library->FirstThunk);
        for (; name->u1.AddressOfData != 0; ++name, ++address) {
            // An import by ordinal carries no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) {
                continue;
            }
            const auto* byName =
                At<const IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(name->u1.AddressOfData));
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
                return reinterpret_cast<void**>(&address->u1.Function);
            }
        }
    }
    return nullptr;
}

void Write(void** slot, void* value) {
    DWORD protection = 0;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) {
        throw std::runtime_error("the import table cannot be written");
    }
    *slot = value;
    // The old protection must have somewhere to go even here, or the call fails.
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

}  // namespace

TImportHook::TImportHook(const char* dll, const char* function, void* replacement)
    : slot_(FindSlot(GetModuleHandleW(nullptr), dll, function)) {
    if (slot_ == nullptr) {
        throw std::runtime_error(std::string("the program does not import ") + function + " from " +
                                 dll);
    }
    // Kept before the slot is written, since afterwards the real address is no longer there.
    original_ = *slot_;
    Write(slot_, replacement);
}

TImportHook::~TImportHook() {
    Write(slot_, original_);
}
