#include "engine/combination.h"

#include "engine/random_source.h"

#include <algorithm>

namespace engine {
namespace {

// 55 values are asked for and 0 is thrown away, so 1 to 54 remain.
constexpr std::int32_t SourceRange = HighestNumber + 1;

template <class RandomBelowFn> TCombination DrawWith(RandomBelowFn&& randomBelow) {
    TCombination c{};
    for (int k = 0; k < CombinationSize; ++k) {
        for (;;) {
            const std::int32_t r = randomBelow(SourceRange);
            if (r != 0 && std::find(c.begin(), c.begin() + k, r) == c.begin() + k) {
                c[k] = r;
                break;
            }
        }
    }
    return c;
}

}  // namespace

TCombination DrawCombination() {
    return DrawWith(RandomBelow);
}

TCombination DrawCombination(const std::function<std::int32_t(std::int32_t)>& randomBelow) {
    return DrawWith(randomBelow);
}

void OrderCombination(TCombination& c) {
    // Six passes of adjacent exchanges; written as min/max so the compiler can
    // keep it free of branches.
    for (int pass = 0; pass < CombinationSize; ++pass) {
        for (int i = 0; i + 1 < CombinationSize; ++i) {
            const std::int32_t low = std::min(c[i], c[i + 1]);
            const std::int32_t high = std::max(c[i], c[i + 1]);
            c[i] = low;
            c[i + 1] = high;
        }
    }
}

}  // namespace engine
