/*
 * Tests how a combination is drawn and how it is ordered. A scripted source first replaces the
 * random one, which shows exactly what a draw asks for, keeps and throws away. Ordering is then
 * compared with fixed results and with std::sort, and draws from the process source are checked
 * for range, repeats and repeatability. Reseed changes state that later draws share, so each test
 * of that source seeds it first.
 */
#include "engine/combination.h"

#include "engine/random_source.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

using engine::TCombination;

// A source that hands out a fixed script and records every request.
struct ScriptedSource {
    std::vector<std::int32_t> values;
    std::size_t taken = 0;
    std::vector<std::int32_t> ranges;

    std::int32_t operator()(std::int32_t n) {
        ranges.push_back(n);
        // at() throws once the script is used up, so a draw that asks too often fails instead of
        // reading past the end.
        return values.at(taken++);
    }
};

struct DrawCase {
    const char* name;
    std::vector<std::int32_t> script;
    TCombination expected;
};

class ScriptedDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(ScriptedDraw, KeepsTheFirstSixUsableValuesAndConsumesEveryAttempt) {
    ScriptedSource source{GetParam().script, 0, {}};
    // Capturing by reference keeps the record in this one source, whose counters are read
    // afterwards.
    const TCombination drawn =
        engine::DrawCombination([&source](std::int32_t n) { return source(n); });
    EXPECT_EQ(drawn, GetParam().expected);
    EXPECT_EQ(source.taken, GetParam().script.size()) << "every value, kept or not, is one call";
    for (const std::int32_t n : source.ranges) {
        // The source answers from 0 to n - 1, so 55 is needed to reach 54, and the 0 that comes
        // with it has to be thrown away.
        EXPECT_EQ(n, 55);
    }
}

// The first script takes ten calls for six numbers: both zeros and the second and third 5 are
// dropped. The kept numbers stay in the order drawn; NoThrowaways would fail if the draw sorted
// them.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptedDraw,
    testing::Values(
        DrawCase{
            "ZerosAndRepeatsThrownAway", {0, 5, 5, 7, 0, 9, 12, 5, 30, 54}, {5, 7, 9, 12, 30, 54}},
        DrawCase{"NoThrowaways", {54, 1, 33, 2, 17, 9}, {54, 1, 33, 2, 17, 9}},
        DrawCase{"RepeatOfAnEarlierPosition", {3, 4, 3, 4, 3, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8}},
        DrawCase{"LongRunOfZeros", {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}),
    CaseName());

struct OrderCase {
    const char* name;
    TCombination input;
    TCombination expected;
};

class Ordering : public testing::TestWithParam<OrderCase> {};

TEST_P(Ordering, SortsAscending) {
    TCombination c = GetParam().input;
    engine::OrderCombination(c);
    EXPECT_EQ(c, GetParam().expected);
}

// Extremes would catch a comparison made by subtraction, which overflows for numbers this far
// apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ordering,
    testing::Values(OrderCase{"Mixed", {54, 1, 33, 2, 17, 9}, {1, 2, 9, 17, 33, 54}},
                    OrderCase{"Repeats", {5, 5, 3, 5, 3, 5}, {3, 3, 5, 5, 5, 5}},
                    OrderCase{"Negatives", {-5, 10, 0, 3, -7, 2}, {-7, -5, 0, 2, 3, 10}},
                    OrderCase{"AlreadyOrdered", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
                    OrderCase{"Reversed", {6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}},
                    OrderCase{"Extremes",
                              {2147483647, -2147483647 - 1, 0, -1, 1, 2147483647},
                              {-2147483647 - 1, -1, 0, 1, 2147483647, 2147483647}}),
    CaseName());

TEST(Ordering, AgreesWithStdSortOnEveryPermutationOfSixValues) {
    // next_permutation reaches every order only when it starts from the ascending one, so these
    // values must stay sorted. With 7 twice there are 720 / 2 = 360 orders.
    TCombination values{-3, 0, 7, 7, 19, 54};
    do {
        TCombination c = values;
        engine::OrderCombination(c);
        TCombination expected = values;
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(c, expected);
    } while (std::next_permutation(values.begin(), values.end()));
}

TEST(Draw, ProcessSourceGivesSixDifferentNumbersFromOneTo54) {
    engine::Reseed(12345);
    for (int i = 0; i < 10000; ++i) {
        TCombination c = engine::DrawCombination();
        for (const std::int32_t v : c) {
            ASSERT_GE(v, 1);
            ASSERT_LE(v, 54);
        }
        // Sorting puts equal numbers side by side, where adjacent_find can see them.
        std::sort(c.begin(), c.end());
        ASSERT_EQ(std::adjacent_find(c.begin(), c.end()), c.end());
    }
}

TEST(Draw, SameSeedGivesSameCombinationAndDrawNeverReseeds) {
    engine::Reseed(0xDEADBEEF);
    const TCombination first = engine::DrawCombination();
    const TCombination second = engine::DrawCombination();
    engine::Reseed(0xDEADBEEF);
    EXPECT_EQ(engine::DrawCombination(), first);
    EXPECT_EQ(engine::DrawCombination(), second);
    EXPECT_NE(first, second) << "a draw must advance the source, not restart it";
}

}  // namespace
