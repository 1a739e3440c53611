// Times each frame of a benchmark, and also reports the slowest, since a hitch hides in a mean.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace yard {

/// The processor time of every thread, the software renderer's included: steadier than the clock on a busy machine.
inline double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

template <class Frame>
void TimeEachFrame(benchmark::State& state, Frame frame) {
    using Watch = std::chrono::steady_clock;
    frame();
    std::vector<double> times;
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        const auto start = Watch::now();
        frame();
        times.push_back(std::chrono::duration<double, std::milli>(Watch::now() - start).count());
    }
    state.counters["all_threads_cpu_ms"] = (ProcessCpuMilliseconds() - cpuBefore) / double(times.size());
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
}

}  // namespace yard
