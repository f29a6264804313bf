#include "engine/random_source.h"

#include "engine/system_entropy.h"

#include <cassert>

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#elif __has_include(<time.h>)
#include <time.h>
#endif
#if !defined(_WIN32) && !defined(CLOCK_MONOTONIC)
#include <chrono>
#endif

namespace engine {
namespace {

// A Weyl sequence read through a strong 32-bit mixer (lowbias32): seeds that
// differ only in their low bits, as successive clock readings do, give
// unrelated outputs from the very first value.
std::uint32_t state = 0;
std::uint32_t lastClockSeed = 0;

constexpr std::uint32_t WeylStep = 0x9E3779B9u;

inline std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

inline std::uint32_t Next() {
    state += WeylStep;
    return Mix(state);
}

std::uint32_t SystemClockReading() {
#if defined(_WIN32)
    LARGE_INTEGER counter;
    if (QueryPerformanceCounter(&counter)) {
        return static_cast<std::uint32_t>(counter.QuadPart);
    }
    return static_cast<std::uint32_t>(GetTickCount64());
#elif defined(CLOCK_MONOTONIC)
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
                                      static_cast<std::uint64_t>(now.tv_nsec));
#else
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
#endif
}

ClockReader clockReader = &SystemClockReading;

// Read on the first reseed rather than at start-up: a program that never
// draws never asks.
std::uint32_t EntropyOffset() {
    static const std::uint32_t offset = SystemEntropy().value_or(0);
    return offset;
}

}  // namespace

void SetClockReader(ClockReader reader) {
    clockReader = reader != nullptr ? reader : &SystemClockReading;
}

std::uint32_t SeedFromClockReading(std::uint32_t reading, std::uint32_t previousSeed) {
    // A coarse clock reads the same for many reseeds in a row, and the same seed
    // would repeat a row exactly. A reading at or just behind the last seed
    // therefore takes the next seed instead; the window is far too short for a
    // nanosecond clock to fall back into it.
    constexpr std::uint32_t RepeatWindow = 1u << 16;
    const std::uint32_t behind = previousSeed - reading;
    return behind < RepeatWindow ? previousSeed + 1 : reading;
}

void ReseedFromClock() {
    lastClockSeed = SeedFromClockReading(clockReader(), lastClockSeed);
    // An offset keeps distinct seeds distinct, so rows still never repeat.
    state = lastClockSeed + EntropyOffset();
}

void Reseed(std::uint32_t newState) {
    state = newState;
}

std::int32_t RandomBelow(std::int32_t n) {
    assert(n > 0);
    // Lemire's multiply-and-reject: exactly uniform, and a division only on
    // the rare path.
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t product = std::uint64_t{Next()} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t{Next()} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::int32_t>(product >> 32);
}

}  // namespace engine
