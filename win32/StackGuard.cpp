// The stack protector's guard, its seed and its failure, instead of GCC's
// libssp's: libssp seeds the guard through CryptAcquireContext, which loads
// three cryptographic libraries into every start of the program. The system's
// RtlGenRandom gives the same unpredictable bits at a fraction of the cost.
// This object defines every symbol of libssp's that a program may reach, so
// that the linker never takes libssp's own; the fortified functions
// (__memcpy_chk and the like) still come from libssp and fail through
// __chk_fail below.
#include <windows.h>

#include <ntsecapi.h>

#include <cstdint>

extern "C" {

std::uintptr_t __stack_chk_guard = 0;

// The fallback seed below puts the counter above the guard's low 32 bits.
static_assert(sizeof(std::uintptr_t) == 8, "the stack guard is written for a 64-bit program");

// Run before any other constructor of the program. Not itself protected: the
// guard changes while it runs.
__attribute__((constructor(101), no_stack_protector)) static void SeedStackGuard() {
    std::uintptr_t seed = 0;
    if (!RtlGenRandom(&seed, sizeof seed) || seed == 0) {
        // As libssp does without a random source: bytes that end a string
        // copy or a line (255, a line feed, 0) where an overrun writes first.
        seed = 0x00000aff;
        LARGE_INTEGER counter{};
        QueryPerformanceCounter(&counter);
        seed ^= static_cast<std::uintptr_t>(counter.QuadPart) << 32;
    }
    __stack_chk_guard = seed;
}

// The stack or a fortified buffer was overrun: nothing of the process can be
// trusted any more, its exception handlers included.
[[noreturn]] static void Overrun() {
    RaiseFailFastException(nullptr, nullptr, 0);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(STATUS_STACK_BUFFER_OVERRUN));
    for (;;) {
    }
}

[[noreturn]] void __stack_chk_fail() {
    Overrun();
}

[[noreturn]] void __chk_fail() {
    Overrun();
}

}  // extern "C"
