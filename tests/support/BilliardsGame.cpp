/*
 * Writes a billiards save, starts the game on it and plays it with drags and taps on the felt. The
 * save must be in place before the first frame, which is why the constructor writes it between the
 * launch and WaitUntilLoaded. The free functions look the running game up on each call, and AimAt
 * and ShootBall take any Game, so they also serve tests that reached billiards some other way.
 */
#include "support/BilliardsGame.h"

#include <nlohmann/json.hpp>

#include "content/billiards/BilliardsContent.h"
#include "engine/render/Camera.h"
#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "games/billiards/BilliardsBall.h"
#include "games/billiards/BilliardsCaster.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/billiards/ui/BilliardsBallUI.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

/// Where the table shows felt and no button, on a 720 by 1280 screen scaled to the real one.
Vec2 FeltPoint() {
    // On a 720 by 1280 screen this is the point (360, 704), measured from the bottom left.
    return Vec2(Screen::Size()) * Vec2(0.5f, 0.55f);
}

AppConfig ConfigFor(IVec2 screen) {
    AppConfig config = TestApp::DefaultConfig();
    config.screenSize = screen;
    return config;
}

}  // namespace

void WriteBilliardsSave(const BilliardsSetup& setup) {
    auto balls = nlohmann::json::array();
    for (const BallPosData& ball : setup.balls) {
        balls.push_back({{"id", ball.id}, {"x", ball.x}, {"y", ball.y}, {"z", ball.z}});
    }
    const nlohmann::json save = {{"_curBarrier", setup.stage},
                                 {"_curLv", setup.level},
                                 {"_curExp", setup.exp},
                                 {"_curScore", setup.score},
                                 {"_maxScore", setup.bestScore},
                                 {"_curShootCount", setup.shots},
                                 {"_lastPlayerlv", setup.lastLevel.value_or(setup.level)},
                                 {"_bombCount", setup.bombs},
                                 {"_allRoundCount", setup.wildBalls},
                                 {"isFirstShoot", 0},
                                 {"curBarrierShootedCount", 0},
                                 {"totalShootedCount", 0},
                                 {"_ballPosDatas", {{"m_listBalls", balls}}}};
    Files::Write(BilliardsCaster::FilePath(), save.dump());
}

BilliardsMgr* Billiards() {
    return BilliardsMgr::Running();
}

std::vector<BilliardsBall*> TableBalls() {
    const BilliardsMgr* game = Billiards();
    // Without a running scene the answer is an empty list, so TableIds is empty then too.
    return game ? game->TableBalls() : std::vector<BilliardsBall*>{};
}

std::vector<int> TableIds() {
    std::vector<int> ids;
    for (const BilliardsBall* ball : TableBalls()) ids.push_back(ball->ballId);
    std::ranges::sort(ids);
    return ids;
}

Vec2 ScreenPointOfTable(Vec3 world) {
    return Camera::Main()->WorldToScreen(world);
}

BilliardsGame::BilliardsGame(const BilliardsSetup& setup, IVec2 screen)
    : Game({.firstScene = MainGameTypeDefine::e_Billiard}, ConfigFor(screen)) {
    WriteBilliardsSave(setup);
    WaitUntilLoaded();
    Wait(0.2f);
    // The guide is closed only if it is open, since CloseStackUI names no window and might
    // otherwise act on another one.
    if (setup.skipsGuide && IsOpen(WindowAssetName::GuideUI)) WindowMgr::instance().CloseStackUI();
}

bool BilliardsGame::WaitForShot(float seconds) {
    return WaitUntil(
        [] {
            const BilliardsMgr* game = Billiards();
            // The state alone is not enough: a ball must also be in place, or a shot would have
            // nothing to send.
            return game && game->billiardsState == BilliardsState::WaitShoot && game->curBall;
        },
        seconds);
}

void AimAt(Game& game, float yaw) {
    constexpr int kTries = 4;
    constexpr float kCloseEnough = 0.5f;
    constexpr float kLostPixels = 14;
    const auto* screen = dynamic_cast<BilliardsBallUI*>(WindowMgr::instance().Find(WindowAssetName::BilliardsBallUI));
    yaw = std::clamp(yaw, 0.0f, 180.0f);
    for (int i = 0; i < kTries && Billiards() && screen; ++i) {
        // Measured afresh on each pass, so a drag corrects whatever the one before it left over.
        // Within half a degree the loop stops; after four drags it gives up without an error.
        const float turn = yaw - Billiards()->launchTrans->LocalEuler().y;
        if (std::abs(turn) < kCloseEnough) return;
        const float pixels = turn * screen->dragRatio;
        const float sign = pixels < 0 ? -1.0f : 1.0f;
        // The drag is centred on the felt point, apart from the extra pixels at its end. With a
        // turn of 30 degrees and a ratio of, say, 2, it starts 30 pixels left of that point and
        // runs 60 + 14 = 74 to the right; a turn of -30 mirrors this.
        const Vec2 from = FeltPoint() - Vec2(pixels / 2, 0);
        game.Drag(from, from + Vec2(pixels + sign * kLostPixels, 0), 0.25f);
    }
}

float YawTowards(Vec3 world) {
    const Vec3 away = world - Billiards()->launchTrans->Position();
    // The signs make yaw run from 0 towards negative x, through 90 towards positive z, to 180
    // towards positive x. A point behind the launcher gives a negative angle, which AimAt clamps
    // to 0. The scene must be running, as the launcher is read without a check.
    return glm::degrees(std::atan2(away.z, -away.x));
}

void ShootBall(Game& game) {
    game.Tap(FeltPoint());
}

}  // namespace yard
