// GenerateBoard against a straightforward version of the same command built
// from the standard library, and ParseNumber on typical and worst-case texts.
#include "board/board.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

namespace {

// None of the six texts is "-", so StraightforwardGenerate takes the draw as complete and its
// timing includes parsing the numbers and counting the hits.
board::TBoard CompleteBoard() {
    board::TBoard b;
    b.Drawn = {"3", "14", "22", "31", "40", "54"};
    return b;
}

void BM_GenerateBoard(benchmark::State& state) {
    // Built once before the timed loop, so each iteration overwrites the result of the one before.
    board::TBoard b = CompleteBoard();
    for (auto _ : state) {
        board::GenerateBoard(b);
        // Makes the compiler treat the board as used, or it might drop the work being timed.
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_GenerateBoard);

// The same command as one would first write it: a Mersenne Twister reseeded
// from the clock per row, a distribution object, std::sort and std::to_string.
void StraightforwardGenerate(board::TBoard& b) {
    // A single "-" makes the draw incomplete, and the hit column is then left as it was.
    bool complete =
        std::none_of(b.Drawn.begin(), b.Drawn.end(), [](const std::string& t) { return t == "-"; });
    if (complete) {
        for (auto& hit : b.Hits) {
            hit.assign(1, '0');
        }
    }
    for (int r = 0; r < board::RowCount; ++r) {
        // Seeding fills the generator's whole state of 624 words, a cost that is paid again for
        // every row.
        std::mt19937 generator(static_cast<std::uint32_t>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
        // Both bounds are included. The loop below rejects 0, which leaves 1 to 54.
        std::uniform_int_distribution<std::int32_t> below55(0, 54);
        std::array<std::int32_t, 6> row{};
        for (int k = 0; k < 6; ++k) {
            std::int32_t v;
            // Draws again on 0 or on a number already among the first k. With 7 and 19 stored and
            // k = 2, another 19 is found at position 1 rather than at the end, so it is refused.
            do {
                v = below55(generator);
            } while (v == 0 || std::find(row.begin(), row.begin() + k, v) != row.begin() + k);
            row[k] = v;
        }
        std::sort(row.begin(), row.end());
        int hits = 0;
        if (complete) {
            for (const auto& text : b.Drawn) {
                const int d = std::stoi(text);
                // The row has no duplicates, so each drawn number adds 0 or 1.
                hits += static_cast<int>(std::count(row.begin(), row.end(), d));
            }
        }
        for (int c = 0; c < 6; ++c) {
            b.Cells[r][c] = std::to_string(row[c]);
        }
        if (complete) {
            b.Hits[r] = std::to_string(hits);
        }
    }
}

void BM_GenerateBoardStraightforward(benchmark::State& state) {
    board::TBoard b = CompleteBoard();
    for (auto _ : state) {
        StraightforwardGenerate(b);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_GenerateBoardStraightforward);

void BM_ParseNumber(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ParseNumber(text));
    }
}
BENCHMARK_CAPTURE(BM_ParseNumber, two_digits, "42");
BENCHMARK_CAPTURE(BM_ParseNumber, hexadecimal, "-0x7FFFFFFF");
// The magnitude 2147483648 fits a signed 32-bit integer only with the minus sign.
BENCHMARK_CAPTURE(BM_ParseNumber, longest_decimal, "  -0000002147483648");

void BM_ParseNumberRejected(benchmark::State& state) {
    for (auto _ : state) {
        // The try block is inside the timed loop, so a refusal is timed with its throw, unwinding
        // and catch.
        try {
            benchmark::DoNotOptimize(engine::ParseNumber("x?"));
        } catch (const engine::EConvertError& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
}
BENCHMARK(BM_ParseNumberRejected);

}  // namespace
