// Times each frame of a benchmark, and also reports the slowest, since a hitch hides in a mean.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace yard {

template <class Frame>
void TimeEachFrame(benchmark::State& state, Frame frame) {
    using Watch = std::chrono::steady_clock;
    frame();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Watch::now();
        frame();
        times.push_back(std::chrono::duration<double, std::milli>(Watch::now() - start).count());
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
}

}  // namespace yard
