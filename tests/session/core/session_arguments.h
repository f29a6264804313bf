// What a random session program is started with: [EVENTS] [SEED].
#pragma once

#include <cstdint>
#include <optional>

struct SessionArguments {
    long events = 0;
    std::uint64_t seed = 0;
};

// EVENTS and SEED from the command line, else from TYVOLAN_SESSION_EVENTS and
// TYVOLAN_SESSION_SEED, else defaultEvents and a fresh seed. Says how to call
// the program on standard error, and gives nothing, when they are not whole
// numbers or EVENTS is 0.
std::optional<SessionArguments> ReadSessionArguments(int argc, char** argv, long defaultEvents);
