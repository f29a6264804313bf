// Drawing one lottery combination and putting six numbers in order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace engine {

inline constexpr int CombinationSize = 6;
inline constexpr std::int32_t HighestNumber = 54;

using TCombination = std::array<std::int32_t, CombinationSize>;  // index 0 holds position 1

// Six different numbers from 1 to 54, in the order drawn. Uses the process-wide
// source of random_source.h and never reseeds it.
TCombination DrawCombination();

// The same draw from any source: randomBelow(n) must return a value in 0 .. n-1.
// Every value taken, kept or thrown away, is one call.
TCombination DrawCombination(const std::function<std::int32_t(std::int32_t)>& randomBelow);

// Non-decreasing numeric order, in place; any values, repeats included.
void OrderCombination(TCombination& c);

}  // namespace engine
