// The heap blocks that the program's own code holds: every block it takes
// through the C runtime (malloc, calloc, realloc, _strdup, and so new) and
// through HeapAlloc while one lives, found at the program's imports of them,
// and kept by address until given back. The system's DLLs allocate through
// their own imports and are not counted: Wine's keep caches that grow as it
// runs (a kilobyte on every read of the clipboard), which would hide a leak
// of the program's in the whole heap. For a program of one thread, as the
// windows' tests and session are.
#pragma once

#include "import_hook.h"

#include <atomic>
#include <optional>
#include <string>
#include <unordered_map>

class TProgramHeap {
public:
    TProgramHeap();
    ~TProgramHeap();
    TProgramHeap(const TProgramHeap&) = delete;
    TProgramHeap& operator=(const TProgramHeap&) = delete;

    // Bytes and blocks taken since the object was made and not given back.
    long long bytesHeld() const { return bytes_.load(std::memory_order_relaxed); }
    std::size_t blocksHeld() const { return live_.size(); }

    // Allocates and frees a block through new, malloc and HeapAlloc and checks
    // that the count sees each; what it does not see, or empty.
    std::string CountingFault() const;

private:
    static void* __cdecl Malloc(size_t size);
    static void* __cdecl Calloc(size_t count, size_t size);
    static void* __cdecl Realloc(void* block, size_t size);
    static void __cdecl Free(void* block);
    static char* __cdecl Strdup(const char* text);
    static LPVOID WINAPI HeapAllocate(HANDLE heap, DWORD flags, SIZE_T size);
    static LPVOID WINAPI HeapReallocate(HANDLE heap, DWORD flags, LPVOID block, SIZE_T size);
    static BOOL WINAPI HeapRelease(HANDLE heap, DWORD flags, LPVOID block);

    void Took(void* block, long long size);
    void Gave(void* block);

    static inline TProgramHeap* counting = nullptr;
    // While the count changes: the map's own blocks are not the program's.
    static inline bool inside = false;
    std::unordered_map<void*, long long> live_;
    // Atomic, so that a read is never taken from before a call to malloc,
    // which the compiler otherwise assumes touches nothing of ours.
    std::atomic<long long> bytes_{0};
    // Made once `counting` is set, as a replacement may be called at once.
    std::optional<TImportHook> malloc_, calloc_, realloc_, free_, strdup_;
    std::optional<TImportHook> heapAlloc_, heapReAlloc_, heapFree_;
};
