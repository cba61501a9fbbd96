#pragma once
// The yardstick beside the frame benchmarks: one copy of a frame's bytes, the
// floor no frame goes under, timed in the same run (the median of a few).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "engine/render/RenderTarget.h"

inline double frameMemcpyMs(const engine::RenderTarget& frame) {
    const size_t bytes = size_t(frame.width()) * size_t(frame.height()) * 4;
    std::vector<uint8_t> to(bytes);
    std::vector<double> ms;
    for (int i = 0; i < 15; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(to.data(), frame.colorPlane().rgba(), bytes);
        benchmark::DoNotOptimize(to.data());
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + 7, ms.end());
    return ms[7];
}
