#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

// One line of figures for the delays measured, in milliseconds.
inline void print_latencies(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%s over %zu presses: median %.1f ms, 90th percentile %.1f ms, 99th %.1f ms, max %.1f ms\n", what,
                ms.size(), ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms[ms.size() * 99 / 100], ms.back());
}
