// The session's source of chance: one seed decides every choice, on every
// compiler, so that a seed printed by a failing run replays the same events.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

class SessionRandom {
public:
    explicit SessionRandom(std::uint64_t seed) : engine_(seed) {}

    // From 0 to bound - 1. The standard's distributions differ between
    // libraries; the engine's own output does not.
    int Below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(bound)); }
    bool Chance(int percent) { return Below(100) < percent; }
    char16_t From(std::u16string_view characters) {
        return characters[static_cast<std::size_t>(Below(static_cast<int>(characters.size())))];
    }

private:
    std::mt19937_64 engine_;
};
