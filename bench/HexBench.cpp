#include <benchmark/benchmark.h>

#include <algorithm>

#include "FrameTimes.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "games/hex/board/ChessSpawner.h"
#include "support/HexGame.h"

namespace yard {
namespace {

constexpr int kFramesDrawn = 300;
constexpr int kFramesSmoothed = 150;

/// Every cell taken, with levels from 1 to 6 mixed so that none of them has just merged.
HexBoard CrowdedBoard(bool leavesOneCell) {
    HexBoard board;
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7 - std::abs(row - 3); ++column) {
            const int cell = 11 + 10 * row + column;
            board[cell] = 1 + (cell * 7 + row) % 6;
        }
    }
    if (leavesOneCell) board.erase(74);
    return board;
}

/// Drawn frames at 720 x 1280 and on a tall screen.
void OnBothScreens(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("tall")->Arg(0)->Arg(1)->Iterations(kFramesDrawn)->UseRealTime()->Unit(benchmark::kMillisecond);
}

IVec2 ScreenOf(const benchmark::State& state) {
    return state.range(0) ? IVec2{1080, 2340} : IVec2{720, 1280};
}

/// The board full and the revive offered over it.
void HexFullBoardFrame(benchmark::State& state) {
    HexGame game({.board = CrowdedBoard(false), .screen = ScreenOf(state)});
    game.Wait(1);
    TimeEachFrame(state, [&] {
        game.Frames();
        DrawFrame();
    });
}
BENCHMARK(HexFullBoardFrame)->Apply(OnBothScreens);

/// The last empty cell, with the waiting move swung to and fro over the crowded board.
void HexDragOverCrowdedBoardFrame(benchmark::State& state) {
    HexGame game({.board = CrowdedBoard(true), .move = {6}, .screen = ScreenOf(state)});
    game.Wait(1);
    const Vec2 from = ScreenPointOf(ChessSpawner::instance().Object());
    const Vec2 over = ScreenPointOfCell(44);
    Input::FeedButton(from, true);
    int frame = 0;
    TimeEachFrame(state, [&] {
        const float swing = 0.5f + 0.5f * std::sin(static_cast<float>(++frame) * 0.05f);
        Input::FeedMove(Lerp(from, over, swing));
        game.Frames();
        DrawFrame();
    });
    Input::FeedButton(from, false);
}
BENCHMARK(HexDragOverCrowdedBoardFrame)->Apply(OnBothScreens);

/// Frames drawn with smoothed edges and without, for their ratio: with `full`, the board full and the revive
/// offered over it; else with the last cell free, so that the whole board shows.
void HexSmoothing(benchmark::State& state) {
    const bool isFull = state.range(0) != 0;
    HexGame game({.board = CrowdedBoard(!isFull), .move = {6}});
    game.Wait(1);
    TimeSmoothing(state, isFull ? "hex-full" : "hex", [&] { game.Frames(); });
}
BENCHMARK(HexSmoothing)
    ->ArgName("full")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kFramesSmoothed)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yard
