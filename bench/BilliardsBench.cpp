#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "engine/render/Display.h"
#include "games/billiards/BilliardsMgr.h"
#include "support/BilliardsGame.h"

namespace yard {
namespace {

constexpr int kFramesDrawn = 600;
constexpr int kFramesSmoothed = 150;
constexpr int kColumns = 5;
constexpr int kRows = 8;
/// A shot every second keeps the table rolling.
constexpr int kFramesPerShot = 60;

/// Up to forty balls apart from each other, no two equal ones side by side.
BilliardsSetup CrowdedTable(int balls) {
    BilliardsSetup setup{.shots = 10'000};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns && std::ssize(setup.balls) < balls; ++column) {
            const int id = 1 + (row * 2 + column) % 4;
            setup.balls.push_back({id, -4 + 2.0f * column, 0, -3.6f + 1.5f * row});
        }
    }
    return setup;
}

/// Shoots every second, as soon as a ball waits.
void PlayOneFrame(BilliardsGame& game, int frame) {
    BilliardsMgr* billiards = Billiards();
    if (frame % kFramesPerShot == 0 && billiards->billiardsState == BilliardsState::WaitShoot) {
        billiards->billiardsState = BilliardsState::Shoot;
    }
    game.Frames();
}

/// The whole frame, drawn on the software renderer: table, balls, their shadows, the aim line and the screen.
void BilliardsTableDrawn(benchmark::State& state) {
    BilliardsGame game(CrowdedTable(static_cast<int>(state.range(0))));
    int frame = 0;
    TimeEachFrame(state, [&] {
        PlayOneFrame(game, ++frame);
        DrawFrame();
    });
    state.counters["balls"] = static_cast<double>(TableBalls().size());
}
BENCHMARK(BilliardsTableDrawn)
    ->ArgName("balls")
    ->Arg(0)
    ->Arg(kColumns* kRows)
    ->Iterations(kFramesDrawn)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Forty balls' frames drawn with smoothed edges and without, for their ratio.
void BilliardsSmoothing(benchmark::State& state) {
    BilliardsGame game(CrowdedTable(kColumns * kRows));
    int frame = 0;
    TimeSmoothing(state, "billiards", [&] { PlayOneFrame(game, ++frame); });
}
BENCHMARK(BilliardsSmoothing)->Iterations(kFramesSmoothed)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yard
