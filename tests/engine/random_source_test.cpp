/*
 * Tests the random source that the process shares: the range, evenness and repeatability of
 * RandomBelow, and how a clock reading becomes a seed. The source keeps its state between calls,
 * so each RandomBelow test reseeds first and does not depend on which tests ran before it.
 */
#include "engine/random_source.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace {

TEST(RandomBelow, StaysInRangeForSmallAndHugeRanges) {
    engine::Reseed(1);
    // The largest range is the hard one, since a result there can come close to the limit of the
    // signed type.
    for (const std::int32_t n : {1, 2, 3, 55, 1000, std::numeric_limits<std::int32_t>::max()}) {
        for (int i = 0; i < 20000; ++i) {
            const std::int32_t r = engine::RandomBelow(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
        }
    }
}

TEST(RandomBelow, OneAlwaysGivesZero) {
    engine::Reseed(99);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(engine::RandomBelow(1), 0);
    }
}

TEST(RandomBelow, ReseedRepeatsTheSequence) {
    std::array<std::int32_t, 32> first{};
    engine::Reseed(0x12345678);
    for (auto& v : first) {
        v = engine::RandomBelow(55);
    }
    engine::Reseed(0x12345678);
    for (const auto v : first) {
        EXPECT_EQ(engine::RandomBelow(55), v);
    }
}

TEST(RandomBelow, HugeRangeIsNotBiasedTowardsLowValues) {
    // With n just over 2^31, a bare modulo would put two thirds of the values
    // in the lower half; rejection keeps it at one half.
    const std::int32_t n = 1610612737;  // 1.5 * 2^30 + 1
    engine::Reseed(7);
    const int samples = 200000;
    int low = 0;
    for (int i = 0; i < samples; ++i) {
        low += engine::RandomBelow(n) < n / 2 ? 1 : 0;
    }
    // Binomial(200000, 0.5): sd about 224; 5.3 sd is p < 1e-7.
    EXPECT_NEAR(low, samples / 2, 1200);
}

struct SeedCase {
    const char* name;
    std::uint32_t reading;
    std::uint32_t previous;
    std::uint32_t expected;
};

class ClockSeed : public testing::TestWithParam<SeedCase> {};

TEST_P(ClockSeed, RepeatedReadingsNeverRepeatASeed) {
    EXPECT_EQ(engine::SeedFromClockReading(GetParam().reading, GetParam().previous),
              GetParam().expected);
}

// A reading equal to the previous seed, or less than 65536 behind it, gives the previous seed plus
// one: 1000 after 1009 gives 1010. At a distance of exactly 65536 the reading counts as new and is
// used as it is. The distance is taken in unsigned 32-bit arithmetic, so 3 after 0xFFFFFFF0 has
// moved on, and the seed after 0xFFFFFFFF is 0.
INSTANTIATE_TEST_SUITE_P(Readings, ClockSeed,
                         testing::Values(SeedCase{"ClockMovedOn", 1000, 900, 1000},
                                         SeedCase{"SameReading", 1000, 1000, 1001},
                                         SeedCase{"BehindAfterEarlierNudges", 1000, 1009, 1010},
                                         SeedCase{"FarBehindIsANewReading", 5, 5 + (1u << 16), 5},
                                         SeedCase{"JustInsideTheWindow", 6, 5 + (1u << 16),
                                                  6 + (1u << 16)},
                                         SeedCase{"WrapsAround", 0xFFFFFFFFu, 0xFFFFFFFFu, 0},
                                         SeedCase{"MovedOnAcrossTheWrap", 3, 0xFFFFFFF0u, 3}),
                         CaseName());

TEST(ClockSeed, TenFastReseedsGiveTenDifferentSequences) {
    std::array<std::int32_t, 10> firsts{};
    for (auto& first : firsts) {
        engine::ReseedFromClock();
        // The widest range makes a chance match of two first values about one in two billion, so
        // equal neighbours would point to a repeated seed.
        first = engine::RandomBelow(std::numeric_limits<std::int32_t>::max());
    }
    for (std::size_t i = 1; i < firsts.size(); ++i) {
        EXPECT_NE(firsts[i], firsts[i - 1]);
    }
}

}  // namespace
