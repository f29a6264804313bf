/*
 * Counts the program's heap use by putting its own functions in place of the imported allocation
 * functions. Each replacement calls the original and reports the outcome to Took or Gave, which
 * keep bytes_ equal to the sum of the sizes in live_. The replacements are static and find the
 * object through `counting`, so only one object may live at a time. The map allocates through the
 * same hooks, and `inside` keeps those blocks out of the count.
 */
#include "program_heap.h"

#include <malloc.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// The size is the one the heap reports, not the one asked for, so the caller need not pass it on.
long long SizeOf(void* block) {
    return static_cast<long long>(_msize(block));
}

// HeapSize answers (SIZE_T)-1 when it fails. Such a block is still listed, but with 0 bytes, so
// the sum is not lowered by one.
long long SizeOf(HANDLE heap, LPCVOID block) {
    const SIZE_T size = HeapSize(heap, 0, block);
    return size == static_cast<SIZE_T>(-1) ? 0 : static_cast<long long>(size);
}

// Where a block is kept while it is counted: a block that nothing sees the
// compiler may never allocate.
void* volatile kept = nullptr;

}  // namespace

TProgramHeap::TProgramHeap() {
    counting = this;
    // What the program does not import it cannot call: left alone.
    const auto hook = [](std::optional<TImportHook>& slot, const char* dll, const char* function,
                         void* replacement) {
        // A refused hook leaves its slot empty. Its replacement is then not put in place, so
        // nothing reaches Original through an empty slot.
        try {
            slot.emplace(dll, function, replacement);
        } catch (const std::runtime_error&) {
        }
    };
    // Those that give back first, so that no block is taken unseen coming back.
    hook(free_, "msvcrt.dll", "free", reinterpret_cast<void*>(&Free));
    hook(heapFree_, "kernel32.dll", "HeapFree", reinterpret_cast<void*>(&HeapRelease));
    hook(malloc_, "msvcrt.dll", "malloc", reinterpret_cast<void*>(&Malloc));
    hook(calloc_, "msvcrt.dll", "calloc", reinterpret_cast<void*>(&Calloc));
    hook(realloc_, "msvcrt.dll", "realloc", reinterpret_cast<void*>(&Realloc));
    hook(strdup_, "msvcrt.dll", "_strdup", reinterpret_cast<void*>(&Strdup));
    hook(heapAlloc_, "kernel32.dll", "HeapAlloc", reinterpret_cast<void*>(&HeapAllocate));
    hook(heapReAlloc_, "kernel32.dll", "HeapReAlloc", reinterpret_cast<void*>(&HeapReallocate));
    // What making the hooks took (the refusals' messages) is not the program's.
    inside = true;
    // Clearing frees the map's nodes, which can come back through Free. With `inside` set, Gave
    // ignores them and does not touch the map halfway through.
    live_.clear();
    bytes_ = 0;
    inside = false;
}

TProgramHeap::~TProgramHeap() {
    heapFree_.reset();
    heapReAlloc_.reset();
    heapAlloc_.reset();
    strdup_.reset();
    free_.reset();
    realloc_.reset();
    calloc_.reset();
    malloc_.reset();
    // Cleared only after the last hook is gone, as every replacement uses this pointer without
    // checking it.
    counting = nullptr;
    // The map's blocks go back through the real free now.
}

void TProgramHeap::Took(void* block, long long size) {
    if (block == nullptr || inside) {
        return;
    }
    inside = true;
    // Storing the entry may itself call the hooked malloc; `inside` stops that from recursing.
    const auto [at, made] = live_.try_emplace(block, size);
    // If 100 bytes were listed at this address and the new block has 40, the old 100 are taken off
    // before the 40 are added.
    if (!made) {  // the address of a block given back where no count saw it
        bytes_ -= at->second;
        at->second = size;
    }
    bytes_ += size;
    inside = false;
}

void TProgramHeap::Gave(void* block) {
    if (block == nullptr || inside) {
        return;
    }
    inside = true;
    // A block taken before the count began is not in it.
    if (const auto at = live_.find(block); at != live_.end()) {
        bytes_ -= at->second;
        live_.erase(at);
    }
    inside = false;
}

void* __cdecl TProgramHeap::Malloc(size_t size) {
    void* const block = counting->malloc_->Original<void* __cdecl(size_t)>()(size);
    // Null is kept from SizeOf, as _msize does not accept it.
    if (block != nullptr) {
        counting->Took(block, SizeOf(block));
    }
    return block;
}

void* __cdecl TProgramHeap::Calloc(size_t count, size_t size) {
    void* const block = counting->calloc_->Original<void* __cdecl(size_t, size_t)>()(count, size);
    if (block != nullptr) {
        counting->Took(block, SizeOf(block));
    }
    return block;
}

void* __cdecl TProgramHeap::Realloc(void* block, size_t size) {
    void* const moved = counting->realloc_->Original<void* __cdecl(void*, size_t)>()(block, size);
    // Failed, the old block stays; freed (size 0), none is left.
    if (moved != nullptr || size == 0) {
        // Gave must come before Took, as a block may grow in place. From 100 to 300 bytes at one
        // address, the sum loses 100 and gains 300; the other way round, Gave would erase the new
        // entry and leave a live block uncounted.
        counting->Gave(block);
    }
    if (moved != nullptr) {
        counting->Took(moved, SizeOf(moved));
    }
    return moved;
}

void __cdecl TProgramHeap::Free(void* block) {
    // free reports no result to wait for, so the entry goes first, while the address still belongs
    // to this block.
    counting->Gave(block);
    counting->free_->Original<void __cdecl(void*)>()(block);
}

char* __cdecl TProgramHeap::Strdup(const char* text) {
    char* const copy = counting->strdup_->Original<char* __cdecl(const char*)>()(text);
    if (copy != nullptr) {
        counting->Took(copy, SizeOf(copy));
    }
    return copy;
}

LPVOID WINAPI TProgramHeap::HeapAllocate(HANDLE heap, DWORD flags, SIZE_T size) {
    const LPVOID block =
        counting->heapAlloc_->Original<LPVOID WINAPI(HANDLE, DWORD, SIZE_T)>()(heap, flags, size);
    if (block != nullptr) {
        counting->Took(block, SizeOf(heap, block));
    }
    return block;
}

LPVOID WINAPI TProgramHeap::HeapReallocate(HANDLE heap, DWORD flags, LPVOID block, SIZE_T size) {
    const LPVOID moved =
        counting->heapReAlloc_->Original<LPVOID WINAPI(HANDLE, DWORD, LPVOID, SIZE_T)>()(
            heap, flags, block, size);
    // On failure the old block is still held and its entry stays. Unlike realloc, a size of 0 does
    // not free here, so null needs no second case.
    if (moved != nullptr) {
        counting->Gave(block);
        counting->Took(moved, SizeOf(heap, moved));
    }
    return moved;
}

BOOL WINAPI TProgramHeap::HeapRelease(HANDLE heap, DWORD flags, LPVOID block) {
    const BOOL freed =
        counting->heapFree_->Original<BOOL WINAPI(HANDLE, DWORD, LPVOID)>()(heap, flags, block);
    // HeapFree can fail, and then the block is still held, so the count changes only on success.
    if (freed) {
        counting->Gave(block);
    }
    return freed;
}

std::string TProgramHeap::CountingFault() const {
    constexpr std::size_t Size = 1000;
    const auto sees = [this](const auto& allocate, const auto& release) {
        const long long before = bytesHeld();
        kept = allocate();
        const long long with = bytesHeld();
        release(kept);
        kept = nullptr;
        // At least Size, as the heap may report more than was asked for; but after the release
        // exactly the starting value, or the giving back was missed.
        return with >= before + static_cast<long long>(Size) && bytesHeld() == before;
    };
    // The message may take heap blocks as it grows, but only between the checks, and each check
    // reads its own starting value.
    std::string fault;
    if (!sees([] { return static_cast<void*>(new char[Size]); },
              [](void* block) { delete[] static_cast<char*>(block); })) {
        fault += "new's blocks are not counted; ";
    }
    if (!sees([] { return std::malloc(Size); }, [](void* block) { std::free(block); })) {
        fault += "malloc's blocks are not counted; ";
    }
    if (!sees([] { return HeapAlloc(GetProcessHeap(), 0, Size); },
              [](void* block) { HeapFree(GetProcessHeap(), 0, block); })) {
        fault += "HeapAlloc's blocks are not counted; ";
    }
    return fault;
}
