// Statistical checks that would catch a biased or correlated random source.
// Each fails only when the result is less likely than about 1 in 2 million.
#include "board/board.h"

#include "engine/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

using engine::TCombination;

// Upper-tail z-score of a chi-square statistic (Wilson-Hilferty); 4.9 is a
// one-sided p of about 5e-7.
constexpr double CriticalZ = 4.9;

// The cube root of chi-square over k is close to normal with mean 1 - h and variance h, and the
// result is its distance from that mean in standard deviations. A statistic equal to its degrees
// of freedom, such as 53 for 53, gives about 0.06, far below CriticalZ.
double ChiSquareZ(double chiSquare, int degreesOfFreedom) {
    const double k = degreesOfFreedom;
    const double h = 2.0 / (9.0 * k);
    return (std::cbrt(chiSquare / k) - (1.0 - h)) / std::sqrt(h);
}

// Both vectors must list the same cells in the same order, and no expected count may be 0, as it
// is divided by.
double ChiSquare(const std::vector<double>& observed, const std::vector<double>& expected) {
    double sum = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double d = observed[i] - expected[i];
        sum += d * d / expected[i];
    }
    return sum;
}

TCombination RowValues(const board::TRowTexts& texts) {
    TCombination row{};
    for (int i = 0; i < board::ColumnCount; ++i) {
        std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), row[i]);
    }
    return row;
}

int Overlap(const TCombination& a, const TCombination& b) {
    return engine::CountHits(a, b);
}

// Multiplying before dividing keeps each step a whole number: Choose(54, 6) runs through 49, 1225,
// 20825, 270725 and 2869685 to 25827165.
double Choose(int n, int k) {
    double result = 1;
    for (int i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

// Shared numbers between two independent draws: 0, 1, 2, and 3 or more.
std::vector<double> IndependentOverlapShares() {
    std::vector<double> shares(4, 0.0);
    const double all = Choose(54, 6);
    for (int k = 0; k <= 6; ++k) {
        // An overlap of k takes k of the first draw's 6 numbers and 6 - k of the other 48. Three
        // and more are pooled because large overlaps are too rare for a chi-square cell of their
        // own.
        shares[std::min(k, 3)] += Choose(6, k) * Choose(48, 6 - k) / all;
    }
    return shares;
}

void ExpectIndependentOverlaps(const std::vector<std::pair<TCombination, TCombination>>& pairs) {
    std::vector<double> observed(4, 0.0);
    for (const auto& [a, b] : pairs) {
        observed[std::min(Overlap(a, b), 3)] += 1;
    }
    std::vector<double> expected = IndependentOverlapShares();
    for (double& e : expected) {
        e *= static_cast<double>(pairs.size());
    }
    // Four cells with a fixed total leave 3 degrees of freedom.
    const double z = ChiSquareZ(ChiSquare(observed, expected), 3);
    EXPECT_LT(z, CriticalZ) << "overlaps 0/1/2/3+: " << observed[0] << " " << observed[1] << " "
                            << observed[2] << " " << observed[3];
}

constexpr int Boards = 30000;

TEST(Statistics, EveryNumberIsEquallyLikelyOverRealBoards) {
    std::array<double, 55> counts{};
    board::TBoard b;
    for (int i = 0; i < Boards; ++i) {
        board::GenerateBoard(b);
        for (const auto& texts : b.Cells) {
            for (const std::int32_t v : RowValues(texts)) {
                // at() throws for a number outside 0 to 54 instead of writing beyond the array.
                counts.at(v) += 1;
            }
        }
    }
    // Slot 0 would show a drawn 0 and also a text that did not parse, since RowValues starts from
    // zeros. It takes no part in the chi-square below, whose 54 cells leave 53 degrees of freedom.
    EXPECT_EQ(counts[0], 0);
    const std::vector<double> observed(counts.begin() + 1, counts.end());
    const double each = Boards * board::RowCount * board::ColumnCount / 54.0;
    const double z = ChiSquareZ(ChiSquare(observed, std::vector<double>(54, each)), 53);
    EXPECT_LT(z, CriticalZ);
}

TEST(Statistics, RowsAfterConsecutiveClockReseedsAreUnrelated) {
    // Rows 1-2, 3-4, ... of one board were drawn a few hundred nanoseconds
    // apart; disjoint pairs keep the samples independent.
    std::vector<std::pair<TCombination, TCombination>> pairs;
    board::TBoard b;
    for (int i = 0; i < Boards; ++i) {
        board::GenerateBoard(b);
        for (int r = 0; r + 1 < board::RowCount; r += 2) {
            pairs.emplace_back(RowValues(b.Cells[r]), RowValues(b.Cells[r + 1]));
        }
    }
    ExpectIndependentOverlaps(pairs);
}

TEST(Statistics, DrawsAfterAdjacentSeedsAreUnrelated) {
    std::vector<std::pair<TCombination, TCombination>> pairs;
    // Steps of two give the seed pairs 0 and 1, 2 and 3, and so on, so no seed is used in two
    // samples.
    for (std::uint32_t seed = 0; seed < 2 * 150000; seed += 2) {
        engine::Reseed(seed);
        const TCombination first = engine::DrawCombination();
        engine::Reseed(seed + 1);
        pairs.emplace_back(first, engine::DrawCombination());
    }
    ExpectIndependentOverlaps(pairs);
}

TEST(Statistics, SuccessiveDrawsFromOneSeedAreUnrelated) {
    std::vector<std::pair<TCombination, TCombination>> pairs;
    engine::Reseed(2024);
    for (int i = 0; i < 150000; ++i) {
        // The first draw has its own statement because C++ does not fix the order in which
        // function arguments are evaluated.
        const TCombination first = engine::DrawCombination();
        pairs.emplace_back(first, engine::DrawCombination());
    }
    ExpectIndependentOverlaps(pairs);
}

}  // namespace
