#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "shell/app/GameMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

using enum MainGameTypeDefine;
using Watch = std::chrono::steady_clock;

constexpr MainGameTypeDefine kActivities[] = {e_Ball2048, e_Hex, e_Home, e_Billiard};
constexpr int kFramesPerSecond = 60;

bool IsPlayable(const Game& game) {
    return !Scenes::IsLoading() && !game.IsOpen(WindowAssetName::LoadingUI);
}

/// Draws frames until the activity can be played. The game's clock runs a sixtieth of a second a frame, so a frame
/// faster than that is counted as a sixtieth, as the real game waits for the display.
double SecondsUntilPlayable(Game& game) {
    double seconds = 0;
    do {
        const auto start = Watch::now();
        game.Frames();
        DrawFrame();
        seconds += std::max(std::chrono::duration<double>(Watch::now() - start).count(), 1.0 / kFramesPerSecond);
    } while (!IsPlayable(game));
    return seconds;
}

void Open(MainGameTypeDefine activity) {
    GameMgr& shell = GameMgr::instance();
    switch (activity) {
        case e_Hex: return shell.Open2048Hex();
        case e_Home: return shell.OpenBuilding(e_Ball2048);
        case e_Billiard: return shell.OpenBilliards();
        default: return shell.Open2048Ball();
    }
}

/// From the start of the application, fonts, tables and save included, to the first playable frame.
void LaunchUntilPlayable(benchmark::State& state) {
    const MainGameTypeDefine activity = kActivities[state.range(0)];
    for (auto _ : state) {
        const auto start = Watch::now();
        Game game({.firstScene = activity});
        const double setUp = std::chrono::duration<double>(Watch::now() - start).count();
        state.SetIterationTime(setUp + SecondsUntilPlayable(game));
    }
}
BENCHMARK(LaunchUntilPlayable)
    ->ArgName("activity")
    ->DenseRange(0, 3)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// From the ball game into another activity, or from the hexagons back into the ball game.
void ChangeOfActivity(benchmark::State& state) {
    const MainGameTypeDefine activity = kActivities[state.range(0)];
    const MainGameTypeDefine from = activity == e_Ball2048 ? e_Hex : e_Ball2048;
    Game game({.firstScene = from});
    game.WaitUntilLoaded();
    for (auto _ : state) {
        Open(activity);
        state.SetIterationTime(SecondsUntilPlayable(game));
        Open(from);
        game.WaitUntilLoaded();
        game.Wait(0.5f);
    }
}
BENCHMARK(ChangeOfActivity)
    ->ArgName("activity")
    ->DenseRange(0, 3)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yard
