#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "FrameTimes.h"
#include "core/events/GameEventMgr.h"
#include "engine/physics/BareCircles2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Display.h"
#include "engine/system/Time.h"
#include "games/ball/balls/Ball.h"
#include "support/BallGame.h"

namespace yard {
namespace {

constexpr int kBalls = 60;
constexpr float kRowHeight = 0.9f;
constexpr int kFramesTimed = 1200;
constexpr int kFramesDrawn = 300;
constexpr int kFramesSmoothed = 150;
constexpr int kFramesPerDrop = 40;
/// Where the inside of the tube is, in the ball root's space.
constexpr Rect kTube{{-3.2f, 0}, {3.2f, 12}};

/// Sixty balls of four kinds in touching rows, no two alike side by side or above each other.
std::vector<BoardBall> FullTube() {
    std::vector<BoardBall> board;
    for (int row = 0; std::ssize(board) < kBalls; ++row) {
        float x = -3.2f + (row % 2) * 0.2f;
        for (int column = 0;; ++column) {
            const int id = 1 + (column + 2 * row) % 4;
            const float radius = Ball::RadiusOfModel(id);
            if (x + 2 * radius > 3.2f || std::ssize(board) == kBalls) break;
            board.push_back({id, {x + radius, 0.5f + kRowHeight * float(row)}});
            x += 2 * radius + 0.01f;
        }
    }
    return board;
}

struct FullTubeGame : BallGame {
    FullTubeGame() : BallGame({.board = FullTube()}) { Wait(2); }
};

using Watch = std::chrono::steady_clock;

double Milliseconds(Watch::time_point since) {
    return std::chrono::duration<double, std::milli>(Watch::now() - since).count();
}

/// The median, since a frame with a physics step and one without alternate.
template <class Work>
double MedianMs(int times, Work work) {
    std::vector<double> each;
    for (int i = 0; i < times; ++i) {
        const auto start = Watch::now();
        work();
        each.push_back(Milliseconds(start));
    }
    std::ranges::sort(each);
    return each[each.size() / 2];
}

/// The board as it lies, in a world of its own.
BareCircles2D BareBoard() {
    std::vector<BareCircles2D::Circle> circles;
    for (const Ball* ball : BoardBalls()) {
        const Body2D& body = ball->ballRigidbody2D();
        circles.push_back({Vec2(ball->Object().LocalPosition()), ball->radius(), body.mass,
                           ball->circleCollider().friction, ball->circleCollider().bounciness});
    }
    return {circles, kTube, {0, -9.81f * BoardBalls().front()->ballRigidbody2D().gravityScale}};
}

/// Lets the waiting ball go where it hangs now and then, as a player does, so that the board is seldom at rest.
void PlayOneFrame(BallGame& game, int frame) {
    if (frame % kFramesPerDrop == 0) GameEventMgr::instance().FireEvent(GameEventType::DragUpBall);
    game.Frames();
}

/// A frame of the whole game without drawing, against a step of the bare physics of the same board in the same
/// run. A frame has on average 50/60 of a step; the aim is no more than five bare steps.
void BallGameFrame(benchmark::State& state) {
    FullTubeGame game;
    BareCircles2D bare = BareBoard();
    state.counters["balls"] = double(BoardBalls().size());
    std::vector<double> each;
    for (auto _ : state) {
        const auto start = Watch::now();
        PlayOneFrame(game, int(each.size()));
        each.push_back(Milliseconds(start));
    }
    const double frame = std::accumulate(each.begin(), each.end(), 0.0) / double(each.size());
    std::ranges::sort(each);
    const double step = MedianMs(kFramesTimed, [&] { bare.Step(Time::PhysicsStep()); });
    state.counters["frame_ms"] = frame;
    state.counters["frame_p99_ms"] = each[each.size() * 99 / 100];
    state.counters["bare_step_ms"] = step;
    state.counters["frame_per_bare_step"] = frame / step;
    state.counters["balls_after"] = double(BoardBalls().size());
}
BENCHMARK(BallGameFrame)->Iterations(kFramesTimed)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The whole frame, drawn on the renderer at hand.
void BallGameFrameDrawn(benchmark::State& state) {
    FullTubeGame game;
    state.counters["balls"] = double(BoardBalls().size());
    int frame = 0;
    TimeEachFrame(state, [&] {
        PlayOneFrame(game, frame++);
        DrawFrame();
    });
}
BENCHMARK(BallGameFrameDrawn)->Iterations(kFramesDrawn)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same frames drawn with smoothed edges and without, for their ratio.
void BallGameSmoothing(benchmark::State& state) {
    FullTubeGame game;
    int frame = 0;
    TimeSmoothing(state, "ball", [&] { PlayOneFrame(game, frame++); });
}
BENCHMARK(BallGameSmoothing)->Iterations(kFramesSmoothed)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yard
