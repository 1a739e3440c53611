// The billiards screen on phones of other shapes: the heads-up display leaves the balls at the far rail in sight.
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"
#include "games/billiards/BilliardsBall.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/billiards/BilliardsUtils.h"
#include "shell/windows/WindowMgr.h"
#include "support/BilliardsGame.h"

namespace yard {
namespace {

/// The parts of the top panel that stand over the table.
constexpr std::string_view kTopParts[] = {"SCORE", "BEST",     "Experience", "Level", "NextLevel",
                                          "Home",  "Settings", "Building",   "Coins"};

/// The screen point of the ball's top as the camera sees it.
Vec2 TopOf(const BilliardsBall& ball) {
    const Camera& camera = *Camera::Main();
    const float radius = BilliardsUtils::CalBallPosYByScale(ball.Object());
    return camera.WorldToScreen(ball.Object().Position() + camera.Object().Up() * radius);
}

TEST(BilliardsScreen, TheTopPanelLeavesTheBallsAtTheFarRailInSightOnEveryShape) {
    // Balls of every size that the first stage has, each against the far rail.
    std::vector<BallPosData> atFarRail;
    for (int id = 1; id <= 5; ++id) atFarRail.push_back({id, -4.4f + 2.2f * float(id - 1), 0, 6.3f});
    for (const IVec2 size : {IVec2(720, 1280), IVec2(1080, 2340), IVec2(720, 1080)}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        BilliardsGame game({.balls = atFarRail}, size);
        TestApp::KeepPicture(fmt::format("billiards-{}x{}", size.x, size.y));
        const SceneObject& screen = WindowMgr::instance().Find(WindowAssetName::BilliardsBallUI)->Object();
        ASSERT_EQ(TableBalls().size(), atFarRail.size());
        for (const std::string_view part : kTopParts) {
            const SceneObject* object = screen.FindDescendant(part);
            ASSERT_TRUE(object && object->Get<UIRect>()) << part;
            const Rect bounds = object->Get<UIRect>()->ScreenBounds();
            const Rect whole{Vec2(0), Vec2(size)};
            EXPECT_TRUE(whole.Contains(bounds.min) && whole.Contains(bounds.max)) << part << " leaves the screen";
            for (const BilliardsBall* ball : TableBalls()) {
                EXPECT_FALSE(bounds.Contains(TopOf(*ball))) << part << " hides the " << ball->ballId;
            }
        }
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
