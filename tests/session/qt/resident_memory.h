// How much of the process is in memory, as the kernel counts it.
#pragma once

#include <optional>

// The resident set in KiB, or nothing where the system does not say.
std::optional<long> ResidentKiB();
