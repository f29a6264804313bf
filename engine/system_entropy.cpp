#include "engine/system_entropy.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <ntsecapi.h>
#else
#include <unistd.h>
#endif

namespace engine {

std::optional<std::uint32_t> SystemEntropy() {
    std::uint32_t bits = 0;
#if defined(_WIN32)
    // advapi32, which the program imports anyway and Windows loads only from
    // its own folder, has exported this since XP.
    if (!RtlGenRandom(&bits, sizeof bits)) {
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
