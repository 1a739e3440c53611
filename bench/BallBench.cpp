#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/balls/Ball.h"
#include "support/BallGame.h"

namespace yard {
namespace {

constexpr int kFramesDrawn = 600;
constexpr int kPerRow = 5;
constexpr int kRows = 7;
constexpr int kKinds = 5;
constexpr float kWall = 3.2f;
/// A ball let go every second keeps the tube moving; the finger slides it aside for a few frames first.
constexpr int kFramesPerDrop = 60;
constexpr int kSlideFrames = 10;
constexpr float kSlidePixels = 120;

/// Rows of the five smallest balls up to the drop line, no two equal ones side by side.
std::vector<BoardBall> FullTube() {
    std::vector<BoardBall> board;
    const float radius = Ball::RadiusOfModel(kKinds);
    const float gap = 2 * kWall / float(kPerRow);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kPerRow; ++column) {
            const int id = 1 + (row * 2 + column) % kKinds;
            board.push_back({id, {-kWall + gap * (float(column) + 0.5f), radius + 2 * radius * float(row)}});
        }
    }
    return board;
}

/// The whole frame on the software renderer: tube, balls, the waiting ball and the screen.
void BallFullTubeDrawn(benchmark::State& state) {
    BallGame game({.board = FullTube(), .next = 2});
    game.Wait(1);
    state.counters["balls_before"] = static_cast<double>(BoardBalls().size());
    int frame = 0;
    Vec2 grip{0};
    float side = 1;
    TimeEachFrame(state, [&] {
        const int phase = ++frame % kFramesPerDrop;
        const Ball* waiting = BallGameMgr::instance().currentBall();
        if (phase == 0 && waiting) {
            grip = Vec2(Camera::Main()->WorldToScreen(waiting->Object().Position()));
            Input::FeedButton(grip, true);
        } else if (phase > 0 && phase <= kSlideFrames && grip != Vec2(0)) {
            Input::FeedMove(grip + Vec2(side * kSlidePixels * float(phase) / kSlideFrames, 0));
            if (phase == kSlideFrames) {
                Input::FeedButton(grip + Vec2(side * kSlidePixels, 0), false);
                grip = Vec2(0);
                side = -side;
            }
        }
        game.Frames();
        DrawFrame();
    });
    state.counters["balls"] = static_cast<double>(BoardBalls().size());
}
BENCHMARK(BallFullTubeDrawn)->Iterations(kFramesDrawn)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yard
