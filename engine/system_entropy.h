// Unpredictable bits from the operating system, for seeding.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// 32 bits from the system's entropy source (getentropy on Linux and in the
// browser, where it reaches crypto.getRandomValues; RtlGenRandom on Windows);
// nothing where the system gives none.
std::optional<std::uint32_t> SystemEntropy();

}  // namespace engine
