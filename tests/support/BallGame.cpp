/*
 * Turns a BallSetup into saved preferences and files, starts the ball game on them, and reads the
 * board back from the live objects or from the save. The base class launches the game without
 * running a frame, so the constructor can write the whole save before WaitUntilLoaded lets the
 * game go on. The free functions build boards for a setup or act on the running game's balls
 * through its singletons, so the latter need a started game.
 */
#include "support/BallGame.h"

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "shell/windows/WindowMgr.h"
#include "support/bots/BallBot.h"

namespace yard {
namespace {

constexpr float kWall = 3.2f;

std::string BoardText(const std::vector<BoardBall>& board) {
    auto balls = nlohmann::json::array();
    for (const BoardBall& ball : board) {
        balls.push_back({{"id", ball.id},
                         {"x", fmt::format("{}", ball.place.x)},
                         {"y", fmt::format("{}", ball.place.y)},
                         {"hasPlane", ball.hasPlane ? 1 : 0}});
    }
    return nlohmann::json{{"m_listBalls", balls}}.dump();
}

AppConfig ConfigFor(const BallSetup& setup) {
    AppConfig config = TestApp::DefaultConfig();
    config.screenSize = setup.screen;
    config.seed = setup.seed;
    return config;
}

}  // namespace

std::vector<BoardBall> RowsOf(int id, int rows, int perRow) {
    const float radius = Ball::RadiusOfModel(id);
    // The width between the walls is shared out evenly: with 4 per row the gap is 6.4 / 4 = 1.6
    // and the centres lie at x -2.4, -0.8, 0.8 and 2.4. The ball's size sets only the height, with
    // centres at one radius, then three, then five.
    const float gap = 2 * kWall / float(perRow);
    std::vector<BoardBall> board;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < perRow; ++column) {
            board.push_back({id, {-kWall + gap * (float(column) + 0.5f), radius + 2 * radius * float(row)}});
        }
    }
    return board;
}

BallSetup RunAtItsEnd() {
    constexpr int kIds[] = {6, 7, 8, 9, 10};
    BallSetup setup{.prefs = {{"ball_level", 3}, {"StartLevel", 1}, {"ball_score", 5000}, {"ball_bestScore", 4000}},
                    .skipsGuide = true};
    for (int row = 0; row < 7; ++row) {
        // Here x is the ball's left edge plus 0.4, so an even row starts at the left wall, -3.2,
        // and an odd one at -2.8, which staggers the rows.
        float x = row % 2 ? -2.4f : -2.8f;
        for (int column = 0; x < 2.8f; ++column) {
            // Each row starts two ids further on: row 0 begins with 6, row 1 with 8, row 2 with
            // 10, row 3 with 7.
            const int id = kIds[(column + 2 * row) % std::ssize(kIds)];
            const float radius = Ball::RadiusOfModel(id);
            setup.board.push_back({id, {x + radius - 0.4f, float(row) + 0.85f}});
            x += 2 * radius + 0.02f;
        }
    }
    return setup;
}

std::vector<Ball*> BoardBalls() {
    std::vector<Ball*> balls;
    for (const Ref<Ball>& ball : BallGamDataMgr::instance().listBalls()) {
        if (ball) balls.push_back(ball.Get());
    }
    return balls;
}

bool MeetAPairOnTheBoard() {
    std::vector<Ball*> balls = BoardBalls();
    std::erase_if(balls, [](const Ball* ball) { return ball->mergingFlag() || ball->IsSpecial(); });
    // Sorting by id brings equal balls together, so the first adjacent match has the lowest id
    // that occurs twice. The sort is stable, so of two equal balls the one listed later is the one
    // moved, to 0.05 above the other.
    std::ranges::stable_sort(balls, {}, &Ball::id);
    const auto pair = std::ranges::adjacent_find(balls, {}, &Ball::id);
    if (pair == balls.end()) return false;
    Ball& mover = **std::next(pair);
    mover.Object().SetPosition((*pair)->Object().Position() + Vec3(0, 0.05f, 0));
    return true;
}

std::vector<int> BoardIds() {
    std::vector<int> ids;
    for (const Ball* ball : BoardBalls()) ids.push_back(ball->id());
    std::ranges::sort(ids);
    return ids;
}

BallGame::BallGame(const BallSetup& setup) : Game({.firstScene = MainGameTypeDefine::e_Ball2048}, ConfigFor(setup)) {
    // Replaces the seed that the base class gave the dice, so here they follow the setup's seed
    // itself.
    dice = RandomSource(setup.seed);
    Prefs::SetString("ballList", BoardText(setup.board));
    Prefs::SetInt("nextBallId", setup.next);
    if (std::ranges::any_of(setup.board, &BoardBall::hasPlane)) {
        Prefs::SetInt("HasPlane", 1);
        Prefs::SetInt("PlaneType", 1);
    }
    // Later writes win: texts may replace the board written above, prefs may replace the next ball
    // or the plane flags, and absent keys are deleted last, whoever set them.
    for (const auto& [key, text] : setup.texts) Prefs::SetString(key, text);
    for (const auto& [key, value] : setup.prefs) Prefs::SetInt(key, value);
    for (const std::string& key : setup.absent) Prefs::DeleteKey(key);
    for (const auto& [name, text] : setup.files) {
        std::filesystem::create_directories((SaveDir() / name).parent_path());
        Files::Write(SaveDir() / name, text);
    }
    WaitUntilLoaded();
    if (setup.skipsGuide) WindowMgr::instance().CloseAllNamed(WindowAssetName::GuideUI);
    WaitForBall();
}

bool BallGame::WaitForBall(float seconds) {
    return WaitUntil(
        [] {
            const BallGameMgr& loop = BallGameMgr::instance();
            return loop.currentBall() && loop.currentBall()->canDrop() && !loop.isGameOver() && !loop.isGamePause();
        },
        seconds);
}

void BallGame::DropAt(float x) {
    DropBallAt(*this, x);
}

void BallGame::TapBall(const Ball& ball) {
    Tap(Vec2(Camera::Main()->WorldToScreen(ball.Object().Position())));
}

std::vector<int> BallGame::StoredIds() const {
    std::vector<int> ids;
    // Parsing throws when the save holds no valid list, so a missing board does not pass for an
    // empty one.
    const auto stored = nlohmann::json::parse(Prefs::GetString("ballList"));
    for (const auto& ball : stored.at("m_listBalls")) {
        ids.push_back(ball.at("id"));
    }
    std::ranges::sort(ids);
    return ids;
}

}  // namespace yard
