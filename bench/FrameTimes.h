// Times each frame of a benchmark, and also reports the slowest, since a hitch hides in a mean.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "support/TestApp.h"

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

inline double MedianOf(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// Runs `work` with the cameras' edge smoothing, or without: of those that ask for it, none smooth meanwhile.
template <class Work>
void WithSmoothing(bool smooths, Work work) {
    std::vector<Camera*> plain;
    for (Camera* camera : Camera::All()) {
        if (camera->smoothsEdges && !smooths) plain.push_back(camera);
    }
    for (Camera* camera : plain) camera->smoothsEdges = false;
    work();
    for (Camera* camera : plain) camera->smoothsEdges = true;
}

struct DrawCost {
    double ms = 0;
    /// Of every thread.
    double cpuMs = 0;
};

inline DrawCost Draw(bool smooths) {
    DrawCost cost;
    WithSmoothing(smooths, [&] {
        const auto start = std::chrono::steady_clock::now();
        const double cpuBefore = ProcessCpuMilliseconds();
        DrawFrame();
        cost.cpuMs = ProcessCpuMilliseconds() - cpuBefore;
        cost.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    });
    return cost;
}

/// Draws every frame twice, with smoothed edges and without, taking turns at going first, so that the two are
/// measured on the same pictures under the same load. The pictures of the last frame are kept as `name`-smooth and
/// `name`-plain where MERGEYARD_SHOTS says.
template <class Frame>
void TimeSmoothing(benchmark::State& state, const std::string& name, Frame frame) {
    frame();
    Draw(true);
    Draw(false);
    std::vector<DrawCost> smooth;
    std::vector<DrawCost> plain;
    for (auto _ : state) {
        frame();
        const bool smoothFirst = smooth.size() % 2 == 0;
        const DrawCost first = Draw(smoothFirst);
        const DrawCost second = Draw(!smoothFirst);
        smooth.push_back(smoothFirst ? first : second);
        plain.push_back(smoothFirst ? second : first);
    }
    const auto median = [&](double DrawCost::*field, const std::vector<DrawCost>& costs) {
        std::vector<double> values;
        for (const DrawCost& cost : costs) values.push_back(cost.*field);
        return MedianOf(values);
    };
    std::vector<double> ratios;
    for (std::size_t i = 0; i < smooth.size(); ++i) ratios.push_back(smooth[i].ms / plain[i].ms);
    state.counters["smooth_ms"] = median(&DrawCost::ms, smooth);
    state.counters["plain_ms"] = median(&DrawCost::ms, plain);
    state.counters["smooth_per_plain"] = MedianOf(ratios);
    state.counters["smooth_cpu_ms"] = median(&DrawCost::cpuMs, smooth);
    state.counters["plain_cpu_ms"] = median(&DrawCost::cpuMs, plain);
    state.counters["smooth_cpu_per_plain"] = state.counters["smooth_cpu_ms"] / state.counters["plain_cpu_ms"];
    WithSmoothing(false, [&] { TestApp::KeepPicture(name + "-plain"); });
    WithSmoothing(true, [&] { TestApp::KeepPicture(name + "-smooth"); });
}

}  // namespace yard
