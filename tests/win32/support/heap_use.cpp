/*
 * Sums the busy blocks on the heaps of the process, and proves the sum on blocks of known size.
 * HeapBytesInUse lists the heaps, then locks, walks and unlocks them one after another.
 * HeapCountingFault calls it before, during and after an allocation of each sort, and takes a
 * count that failed as a block not seen.
 */
#include "heap_use.h"

#include <windows.h>

#include <cstdlib>
#include <memory>
#include <vector>

std::optional<long long> HeapBytesInUse() {
    std::vector<HANDLE> heaps(16);
    for (;;) {
        // Answers how many heaps there are even when the room is too small: 20 heaps with room for
        // 16 lead to a second try with room for 28.
        const DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
        if (count == 0) {
            return std::nullopt;
        }
        if (count <= heaps.size()) {
            // Cuts off the unused null entries, which cannot be locked.
            heaps.resize(count);
            break;
        }
        heaps.resize(count + 8);  // more were made meanwhile: asked again
    }
    long long bytes = 0;
    for (const HANDLE heap : heaps) {
        if (!HeapLock(heap)) {
            return std::nullopt;
        }
        // The walk starts at the heap's first block because the entry is all zero.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry)) {
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) {
                bytes += entry.cbData;
            }
        }
        // HeapWalk returns false at the end and on an error alike. The reason is read before
        // HeapUnlock, which could overwrite it.
        const bool walked = GetLastError() == ERROR_NO_MORE_ITEMS;
        HeapUnlock(heap);
        if (!walked) {
            return std::nullopt;
        }
    }
    return bytes;
}

namespace {

// Where a block is kept while it is counted: a block that nothing sees
// the compiler may never allocate.
void* volatile kept = nullptr;

}  // namespace

std::string HeapCountingFault() {
    constexpr std::size_t Size = 16 * 1024;  // a small block, as a leak most likely is
    const auto sees = [](const auto& allocate, const auto& release) {
        const std::optional<long long> before = HeapBytesInUse();
        kept = allocate();
        const std::optional<long long> with = HeapBytesInUse();
        release(kept);
        kept = nullptr;
        const std::optional<long long> after = HeapBytesInUse();
        // At least the block's size, as a heap may round up or others may allocate meanwhile.
        return before && with && after && *with >= *before + static_cast<long long>(Size) &&
               *after < *with;
    };
    std::string fault;
    if (!sees([] { return std::malloc(Size); }, [](void* block) { std::free(block); })) {
        fault += "malloc's blocks are not seen; ";
    }
    if (!sees([] { return static_cast<void*>(new char[Size]); },
              [](void* block) { delete[] static_cast<char*>(block); })) {
        fault += "new's blocks are not seen; ";
    }
    if (!sees([] { return HeapAlloc(GetProcessHeap(), 0, Size); },
              [](void* block) { HeapFree(GetProcessHeap(), 0, block); })) {
        fault += "the process heap's blocks are not seen; ";
    }
    return fault;
}
