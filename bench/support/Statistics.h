// What the benchmarks print of a series of measurements: its median, 99th
// percentile and extremes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace bench {

struct Summary {
    double median, p99, min, max;
};

inline Summary Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    // Nearest rank: the value that 99 % of the series do not exceed.
    const double p99 = values[std::min(n - 1, n * 99 / 100)];
    return {median, p99, values.front(), values.back()};
}

// One line of a click benchmark: how long `name`'s clicks took to repaint.
inline void PrintClicks(const char* name, const std::vector<double>& micros) {
    const Summary summary = Summarise(micros);
    std::printf("%-10s %8zu clicks  median %8.1f us  p99 %8.1f us  min %8.1f us  max %8.1f us\n",
                name, micros.size(), summary.median, summary.p99, summary.min, summary.max);
}

}  // namespace bench
