#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "engine/render/Display.h"
#include "games/billiards/BilliardsMgr.h"
#include "support/BilliardsGame.h"

namespace yard {
namespace {

constexpr int kFramesDrawn = 600;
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

/// The whole frame, drawn on the software renderer: table, balls, their shadows, the aim line and the screen.
void BilliardsTableDrawn(benchmark::State& state) {
    BilliardsGame game(CrowdedTable(static_cast<int>(state.range(0))));
    int frame = 0;
    TimeEachFrame(state, [&] {
        BilliardsMgr* billiards = Billiards();
        if (++frame % kFramesPerShot == 0 && billiards->billiardsState == BilliardsState::WaitShoot) {
            billiards->billiardsState = BilliardsState::Shoot;
        }
        game.Frames();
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

}  // namespace
}  // namespace yard
