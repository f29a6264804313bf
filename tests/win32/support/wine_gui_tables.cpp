/*
 * Counts the process's GDI objects and some of its USER objects from Wine's handle tables. GDI
 * objects come from walking the shared table, whose address is read from the PEB, and are sorted
 * by the kind bits of each entry. USER handles are instead guessed one by one and tried against
 * calls that succeed for a single sort of object. Both functions add to the counters they are
 * given, so these must start at zero for a plain count.
 */
#include "wine_gui_tables.h"

#include "gui_objects.h"

#include "win32/SystemLibrary.h"

#include <windows.h>

#include <winternl.h>

#include <cstddef>
#include <cstdint>

bool UnderWine() {
    // Looked up once, as the answer cannot change while the process runs.
    static const bool wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

namespace {

// An entry of the GDI handle table.
struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;  // the object's kind in bits 0-6, a stock object's flag in bit 7
    std::uint8_t type;     // 0 in a free entry
    std::uint8_t flags;
    std::uint64_t userPointer;
};
// 8 + 4 + 2 + 1 + 1 + 8 bytes; with any other size the walk over the table would read its entries
// from the wrong places.
static_assert(sizeof(GdiHandleEntry) == 24);
static_assert(sizeof(void*) == 8, "the table and its place in the PEB are those of 64-bit Windows");

constexpr std::size_t GdiHandleCount = 0x10000;
constexpr std::size_t GdiSharedHandleTableOffset = 0xF8;  // in a 64-bit PEB

// The low words of a process's USER handles.
constexpr unsigned FirstUserHandle = 0x0020;
constexpr unsigned LastUserHandle = 0xFFEF;

const GdiHandleEntry* GdiTable() {
    using Query = NTSTATUS NTAPI(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);
    static const auto query = reinterpret_cast<Query*>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic{};
    if (query == nullptr ||
        query(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0 ||
        basic.PebBaseAddress == nullptr) {
        return nullptr;
    }
    const auto* peb = reinterpret_cast<const std::byte*>(basic.PebBaseAddress);
    // The PEB holds the table's address, not the table itself, hence the pointer to a pointer; a
    // null found there goes back to the caller, which then counts nothing.
    return *reinterpret_cast<const GdiHandleEntry* const*>(peb + GdiSharedHandleTableOffset);
}

}  // namespace

void CountWineGdiObjects(GuiObjects& objects) {
    const GdiHandleEntry* table = GdiTable();
    if (table == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < GdiHandleCount; ++i) {
        const GdiHandleEntry& entry = table[i];
        // A stock font has 0x8A in the low byte of `unique`, bit 7 set, and is skipped; an
        // ordinary font has 0x0A there and is counted.
        if (entry.type == 0 || (entry.unique & 0x80) != 0) {
            continue;  // free, or a stock object
        }
        switch (entry.unique & 0x7F) {
        case 0x0A:
            ++objects.fonts;
            break;
        case 0x09:
            ++objects.bitmaps;
            break;
        case 0x10:
            ++objects.brushes;
            break;
        case 0x30:  // a pen
        case 0x50:  // an extended pen
            ++objects.pens;
            break;
        case 0x04:
            ++objects.regions;
            break;
        case 0x01:  // a device context
        case 0x21:  // an enhanced metafile's
        case 0x41:  // a memory one, as Wine has it apart
        case 0x66:  // a metafile's
            ++objects.dcs;
            break;
        case 0x08:
            ++objects.palettes;
            break;
        default:
            ++objects.otherGdi;
            break;
        }
    }
    // Each entry not skipped went into one of these eight, so nothing of an unknown kind is lost
    // from the total.
    objects.gdi = objects.fonts + objects.bitmaps + objects.brushes + objects.pens +
                  objects.regions + objects.dcs + objects.palettes + objects.otherGdi;
}

void CountWineUserHandles(GuiObjects& objects) {
    static const auto frameInfo =
        UserFunction<HCURSOR WINAPI(HCURSOR, DWORD, DWORD, DWORD*, DWORD*)>("GetCursorFrameInfo");
    // The step of 2 keeps to even values, so the last one tried is 0xFFEE: 32744 in all.
    for (unsigned low = FirstUserHandle; low <= LastUserHandle; low += 2) {
        const auto handle = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(low));
        DWORD rate = 0;
        DWORD steps = 0;
        if (IsMenu(static_cast<HMENU>(handle))) {
            ++objects.menus;
        } else if (frameInfo != nullptr &&
                   frameInfo(static_cast<HCURSOR>(handle), 0, 0, &rate, &steps) != nullptr) {
            ++objects.icons;
        } else if (CopyAcceleratorTableW(static_cast<HACCEL>(handle), nullptr, 0) > 0) {
            // Given no buffer, the call copies nothing and returns the number of entries in the
            // table.
            ++objects.accelerators;
        }
    }
}
