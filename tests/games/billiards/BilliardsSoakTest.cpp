/*
 * Lets a bot play billiards for half an hour per seed and checks the game at short intervals. Each
 * pass of the loop runs the bot, then looks for a new shot, a ball off the table and logged
 * errors; the first failure ends that seed. The length of the test goes by real time, while a
 * stall is measured in game time.
 */
#include <gmock/gmock.h>

#include "content/billiards/BilliardsContent.h"
#include "core/helpers/EnumName.h"
#include "engine/system/Time.h"
#include "games/billiards/BilliardsBall.h"
#include "games/billiards/BilliardsCaster.h"
#include "games/billiards/BilliardsMgr.h"
#include "support/BilliardsGame.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

constexpr float kMinutes = 30;
constexpr float kCheckSeconds = 10;
/// Without a shot for this long, the game has stalled.
constexpr float kStallSeconds = 120;
/// A ball may lean into the cushion a little.
constexpr float kCushionGive = 0.1f;

/// A ball on its flight to the target, or in the jump of a stage clear, passes through everything.
bool IsOnTable(const BilliardsBall& ball) {
    if (ball.collider->isTrigger) return true;
    const Vec3 at = ball.Object().LocalPosition();
    // Positions are local to the table, with its middle at 0. The height check catches a ball that
    // has dropped through the cloth.
    return std::abs(at.x) <= billiards::kHalfWidth + kCushionGive &&
           std::abs(at.z) <= billiards::kHalfLength + kCushionGive && at.y > -0.5f;
}

// GoogleTest skips suites whose name begins with `DISABLED_` unless told to run them too.
struct DISABLED_BilliardsSoak : testing::TestWithParam<int> {};

TEST_P(DISABLED_BilliardsSoak, HalfAnHourOfPlayLogsNoErrorNeverStallsAndKeepsEveryBallOnTheTable) {
    AppConfig config = TestApp::DefaultConfig();
    config.seed = GetParam();
    Game game({.firstScene = MainGameTypeDefine::e_Billiard}, config);
    game.WaitUntilLoaded();
    // No shot count is -1, so the first check records the count and restarts the stall clock.
    int shots = -1;
    float lastShot = Time::Now();
    int stagesCleared = 0;
    for (const float end = Time::RealNow() + kMinutes * 60; Time::RealNow() < end;) {
        RunBot(game, kCheckSeconds);
        ASSERT_TRUE(Billiards()) << "the bot left the game";
        const BilliardsCaster& caster = BilliardsCaster::Prepare();
        if (caster.totalShootedCount != shots) {
            shots = caster.totalShootedCount;
            lastShot = Time::Now();
        }
        ASSERT_LT(Time::Now() - lastShot, kStallSeconds) << "stalled in " << EnumName(Billiards()->billiardsState);
        for (const BilliardsBall* ball : TableBalls()) {
            const Vec3 at = ball->Object().LocalPosition();
            ASSERT_TRUE(IsOnTable(*ball)) << "ball " << ball->ballId << " at " << at.x << " " << at.y << " " << at.z;
        }
        // Keeps the highest, because the stage falls back to 1 when a new run begins.
        stagesCleared = std::max(stagesCleared, caster.curBarrier - 1);
        ASSERT_EQ(game.Errors(), "");
    }
    RecordProperty("stagesCleared", stagesCleared);
    std::cout << "seed " << GetParam() << ": best stage " << stagesCleared + 1 << ", level "
              << BilliardsCaster::Prepare().curLv << "\n";
}

INSTANTIATE_TEST_SUITE_P(, DISABLED_BilliardsSoak, testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace yard
