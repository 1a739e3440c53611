// Frames of real play, drawn: the bot plays each activity from a new save, so that what a board at rest never shows
// (windows opening, stages changing, pictures drawn for the first time) is timed too.
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/Display.h"
#include "support/Game.h"

namespace yard {
namespace {

using enum MainGameTypeDefine;
constexpr float kSecondsPlayed = 120;
constexpr double kHitchMs = 50;

void Played(benchmark::State& state, MainGameTypeDefine activity) {
    using Watch = std::chrono::steady_clock;
    std::vector<double> times;
    std::vector<double> hitchesAt;
    for (auto _ : state) {
        Game game({.firstScene = activity});
        game.WaitUntilLoaded();
        auto last = Watch::now();
        game.afterFrame = [&] {
            DrawFrame();
            const auto now = Watch::now();
            times.push_back(std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count());
            if (times.size() > 1 && times.back() > kHitchMs) hitchesAt.push_back(double(times.size()) / 60);
        };
        game.Play(fmt::format("bot {}", kSecondsPlayed));
        game.afterFrame = nullptr;
    }
    // The first frame draws every picture for the first time, at the end of loading: it is counted apart.
    state.counters["first_frame_ms"] = times.front();
    std::vector<double> sorted(times.begin() + 1, times.end());
    std::ranges::sort(sorted);
    state.counters["frames"] = double(sorted.size());
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
    state.counters["worst_ms"] = sorted.back();
    state.counters["over_50_ms"] = double(hitchesAt.size());
    for (std::size_t i = 0; i < std::min<std::size_t>(hitchesAt.size(), 5); ++i) {
        state.counters[fmt::format("hitch{}_at_s", i)] = hitchesAt[i];
    }
}

void BallGamePlayed(benchmark::State& state) {
    Played(state, e_Ball2048);
}
BENCHMARK(BallGamePlayed)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BilliardsPlayed(benchmark::State& state) {
    Played(state, e_Billiard);
}
BENCHMARK(BilliardsPlayed)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace yard
