/*
 * Settles how many events a session runs and which seed drives it, preferring the command line,
 * then the environment, then a default. Number returns nothing for absent and malformed text
 * alike, so ReadSessionArguments first notes whether a value was given at all. Only a value that
 * was not given gets the default; a malformed one ends in the usage message.
 */
#include "session_arguments.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

namespace {

std::optional<std::uint64_t> Number(const char* text) {
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    // strtoull reports overflow through errno but never clears it, so an earlier ERANGE would make
    // a good number look too large.
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || *text == '-' || errno == ERANGE) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> Setting(int argc, char** argv, int position, const char* variable) {
    if (argc > position) {
        return Number(argv[position]);
    }
    return Number(std::getenv(variable));
}

}  // namespace

std::optional<SessionArguments> ReadSessionArguments(int argc, char** argv, long defaultEvents) {
    if (argc > 3) {
        std::fprintf(stderr, "usage: %s [EVENTS] [SEED]\n", argv[0]);
        return std::nullopt;
    }
    // A variable set to an empty text counts as given, so it is refused rather than replaced by
    // the default.
    const bool eventsGiven = argc > 1 || std::getenv("TYVOLAN_SESSION_EVENTS") != nullptr;
    const bool seedGiven = argc > 2 || std::getenv("TYVOLAN_SESSION_SEED") != nullptr;
    const std::optional<std::uint64_t> events =
        eventsGiven ? Setting(argc, argv, 1, "TYVOLAN_SESSION_EVENTS")
                    : std::optional<std::uint64_t>(defaultEvents);
    const std::optional<std::uint64_t> seed =
        seedGiven ? Setting(argc, argv, 2, "TYVOLAN_SESSION_SEED")
                  : std::optional<std::uint64_t>(std::random_device{}());
    // The upper limit also keeps the cast to long below in range.
    if (!events || *events == 0 || *events > std::numeric_limits<long>::max() / 2 || !seed) {
        std::fprintf(stderr, "usage: %s [EVENTS] [SEED]: whole numbers, EVENTS above 0\n", argv[0]);
        return std::nullopt;
    }
    return SessionArguments{static_cast<long>(*events), *seed};
}
