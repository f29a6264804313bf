// The process-wide pseudo-random source: one 32-bit state.
#pragma once

#include <cstdint>

namespace engine {

// Sets the state from the clock's low 32 bits (a monotonic nanosecond count on
// Linux, the performance counter on Windows, the page's clock in the browser),
// offset by 32 bits of the system's entropy read once per program: a coarse
// clock alone would let two programs started alike draw alike. A clock that
// has not moved since the last reseed gives the next seed instead, so rows
// never repeat. Without the system's entropy, the clock alone.
void ReseedFromClock();

// A clock: its reading's low 32 bits.
using ClockReader = std::uint32_t (*)();

// The clock ReseedFromClock reads; null restores the system's. For tests.
void SetClockReader(ClockReader reader);

// Sets the 32-bit state directly.
void Reseed(std::uint32_t state);

// n > 0: a value uniform over 0 .. n-1. Advances the state.
std::int32_t RandomBelow(std::int32_t n);

// The seed ReseedFromClock derives from a clock reading, given the seed it
// derived last time. Exposed for tests.
std::uint32_t SeedFromClockReading(std::uint32_t reading, std::uint32_t previousSeed);

}  // namespace engine
