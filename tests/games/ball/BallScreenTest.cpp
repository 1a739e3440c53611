// The ball game on phones of other shapes: a very tall one brings the camera closer, the item buttons flank the
// goal on every one, and the first guide leaves the waiting ball in sight.
#include <gmock/gmock.h>

#include "core/events/GameEventMgr.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "games/ball/BallContainer.h"
#include "games/ball/BallContainerCtrller.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/DropBallCtrller.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGlobalConfigMgr.h"
#include "games/ball/ui/BallUI.h"
#include "shell/widgets/TipUIItem.h"
#include "shell/widgets/TipUIMgr.h"
#include "shell/windows/GuideUI.h"
#include "shell/windows/WindowMgr.h"
#include "support/BallGame.h"

namespace yard {
namespace {

struct Shape {
    IVec2 size;
    bool isVeryTall;
};

const BallUI& Hud() {
    return dynamic_cast<const BallUI&>(*WindowMgr::instance().Find(WindowAssetName::BallUI));
}

float CameraZ() {
    return Camera::Main()->Object().Position().z;
}

TEST(BallScreen, OnlyAVeryTallScreenBringsTheCameraInAndTheItemButtonsFlankTheGoalOnAny) {
    float designZ = 0;
    {
        BallGame game;
        designZ = CameraZ();
    }
    ASSERT_NE(designZ, -29);
    for (const Shape shape : {Shape{{720, 1280}, false}, Shape{{720, 1080}, false}, Shape{{1080, 2160}, false},
                              Shape{{1080, 2340}, true}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.size.x, shape.size.y));
        BallGame game({.screen = shape.size});
        EXPECT_FLOAT_EQ(CameraZ(), shape.isVeryTall ? -29 : designZ);
        const Vec3 goal = BallContainerCtrller::instance().curBallContainer().m_lockBallRoot->Position();
        const float goalY = Camera::Main()->WorldToScreen(goal).y;
        // A pixel or two of rounding.
        const float near = 2 * static_cast<float>(shape.size.x) / 720;
        EXPECT_NEAR(Hud().m_wildBall.button->GetRect().ScreenCenter().y, goalY, near);
        EXPECT_NEAR(Hud().m_autoMerge.button->GetRect().ScreenCenter().y, goalY, near);
        EXPECT_EQ(game.Errors(), "");
    }
}

/// The square around the ball, in screen points.
Rect OnScreen(const Ball& ball) {
    const Camera& camera = *Camera::Main();
    const Vec3 centre = ball.Object().Position();
    const Vec2 low = Vec2(camera.WorldToScreen(centre - Vec3(ball.radius(), ball.radius(), 0)));
    const Vec2 high = Vec2(camera.WorldToScreen(centre + Vec3(ball.radius(), ball.radius(), 0)));
    return {glm::min(low, high), glm::max(low, high)};
}

TEST(BallScreen, TheFirstGuideLeavesTheBallItSpeaksOfInSightOnEveryShape) {
    for (const IVec2 size : {IVec2{720, 1280}, IVec2{1080, 2340}, IVec2{720, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        BallGame game({.screen = size});
        game.Wait(1);
        const auto* guide = dynamic_cast<const GuideUI*>(WindowMgr::instance().Find(WindowAssetName::GuideUI));
        ASSERT_TRUE(guide && BallGameMgr::instance().currentBall());
        const Rect card = guide->m_ballCard->Get<UIRect>()->ScreenBounds();
        const Rect ball = OnScreen(*BallGameMgr::instance().currentBall());
        EXPECT_TRUE(Intersection(card, ball).IsEmpty()) << "card from " << card.min.y << " to " << card.max.y
                                                        << ", ball from " << ball.min.y << " to " << ball.max.y;
        EXPECT_GT(card.min.y, 0) << "on the screen";
        EXPECT_EQ(game.Errors(), "");
    }
}

TEST(BallScreen, TheTipAboutRoomFitsItsPanelOnEveryShape) {
    for (const IVec2 size : {IVec2{720, 1280}, IVec2{1080, 2340}, IVec2{720, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        BallGame game({.screen = size});
        TipUIMgr::instance().SetTipText(BallGlobalConfigMgr::NoRoomTip);
        game.Wait(0.5f);
        const std::vector<TipUIItem*> lines = TipUIMgr::instance().m_tipsRoot->GetAllInChildren<TipUIItem>();
        ASSERT_EQ(lines.size(), 1);
        const UIRect& panel = *lines[0]->m_imgBg->Object().Get<UIRect>();
        const Vec2 words = lines[0]->m_txtContent->PreferredSize();
        EXPECT_LE(words.x, panel.Size().x);
        EXPECT_LE(words.y, panel.Size().y);
        const Rect screen{Vec2(0), Vec2(size)};
        EXPECT_TRUE(screen.Contains(panel.ScreenBounds().min) && screen.Contains(panel.ScreenBounds().max));
        EXPECT_EQ(game.Errors(), "");
    }
}

/// Four full rows and a ball that blocks the drop point, so that a ball let go there is refused.
std::vector<BoardBall> CrowdedMiddle() {
    constexpr float kPitch = 1.6f;
    std::vector<BoardBall> board;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            board.push_back(
                {(row + column) % 2 == 0 ? 8 : 9, {kPitch * (float(column) - 1.5f), kPitch * (float(row) + 0.5f)}});
        }
    }
    board.push_back({10, {0, 7}});
    return board;
}

float ScreenHeightOf(const SceneObject& object) {
    return Camera::Main()->WorldToScreen(object.Position()).y;
}

TEST(BallScreen, TheTipAboutRoomStandsOverTheTubeOnEveryShape) {
    for (const IVec2 size : {IVec2{720, 1280}, IVec2{1080, 2340}, IVec2{720, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        BallGame game({.board = CrowdedMiddle(), .screen = size});
        game.Wait(2);
        ASSERT_TRUE(game.WaitForBall());
        WindowMgr::instance().CloseAllNamed(WindowAssetName::GuideUI);
        GameEventMgr::instance().FireEvent(GameEventType::DragUpBall);
        game.Wait(0.5f);
        const std::vector<TipUIItem*> lines = TipUIMgr::instance().m_tipsRoot->GetAllInChildren<TipUIItem>();
        ASSERT_EQ(lines.size(), 1);
        const Rect band = lines[0]->m_imgBg->Object().Get<UIRect>()->ScreenBounds();
        const BallContainer& tube = BallContainerCtrller::instance().curBallContainer();
        EXPECT_GT(band.min.y, ScreenHeightOf(*tube.m_ballRoot)) << "above the floor of the tube";
        EXPECT_LT(band.max.y, ScreenHeightOf(tube.m_spawnBallRoot->Object())) << "below the drop point";
        for (const Button* button : {Hud().m_wildBall.button.Get(), Hud().m_autoMerge.button.Get()}) {
            EXPECT_TRUE(Intersection(band, button->GetRect().ScreenBounds()).IsEmpty()) << button->Object().Name();
        }
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
