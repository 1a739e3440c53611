// The billiards screen on phones of other shapes: the heads-up display leaves the balls at the far rail in sight, and
// the first guide and the item buttons keep their places about the table.
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/system/Screen.h"
#include "engine/ui/UIRect.h"
#include "games/billiards/BilliardsBall.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/billiards/BilliardsUtils.h"
#include "shell/windows/GuideUI.h"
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

void ExpectTheGuideOverTheTableAndTheTools() {
    const Rect table = Camera::Main()->ScreenRectOf(*WorldBoundsOf(*BilliardsMgr::Running()->ballsTrans->Parent()));
    const auto* guide = dynamic_cast<const GuideUI*>(WindowMgr::instance().Find(WindowAssetName::GuideUI));
    ASSERT_TRUE(guide);
    const Rect card = guide->m_billiardsCard->Get<UIRect>()->ScreenBounds();
    EXPECT_LT(std::abs(card.Center().y - table.Center().y), table.Size().y / 6)
        << "card from " << card.min.y << " to " << card.max.y << ", table from " << table.min.y << " to "
        << table.max.y;
    const SceneObject& screen = WindowMgr::instance().Find(WindowAssetName::BilliardsBallUI)->Object();
    for (const std::string_view tool : {"BombBall", "WildBall"}) {
        const float middle = screen.FindDescendant(tool)->Get<UIRect>()->ScreenCenter().y;
        EXPECT_GE(middle + 1, table.min.y / 2) << tool << " low in the room beneath the table";
    }
}

/// The shares of the screen's height left bare beneath the bomb and wild-ball buttons and between them and the table.
struct BareRoom {
    float beneath;
    float above;
};

BareRoom BareRoomAboutTheTools() {
    const SceneObject& screen = WindowMgr::instance().Find(WindowAssetName::BilliardsBallUI)->Object();
    const Rect table = Camera::Main()->ScreenRectOf(*WorldBoundsOf(*BilliardsMgr::Running()->ballsTrans->Parent()));
    const auto height = static_cast<float>(Screen::Height());
    float lowest = height, highest = 0;
    for (const std::string_view tool : {"BombBall", "WildBall"}) {
        for (const UIRect* part : screen.FindDescendant(tool)->GetAllInChildren<UIRect>()) {
            lowest = std::min(lowest, part->ScreenBounds().min.y);
            highest = std::max(highest, part->ScreenBounds().max.y);
        }
    }
    return {lowest / height, (table.min.y - highest) / height};
}

// A taller screen shows its added height beyond the table, under the heads-up display: the first guide stays in the
// middle of the table, and the bomb and wild-ball buttons fill the room beneath it as they do on the screen of the
// design, with no more bare rug beneath them.
TEST(BilliardsScreen, TheFirstGuideStaysOverTheTableAndTheToolsInTheRoomBelowItOnEveryShape) {
    BareRoom design{};
    for (const IVec2 size : {IVec2(720, 1280), IVec2(1080, 2340), IVec2(720, 1600), IVec2(1080, 2400),
                             IVec2(1440, 3200), IVec2(1080, 1080), IVec2(720, 960)}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        BilliardsGame game({.skipsGuide = false}, size);
        game.Wait(1);
        TestApp::KeepPicture(fmt::format("billiards-guide-{}x{}", size.x, size.y));
        ExpectTheGuideOverTheTableAndTheTools();
        const BareRoom bare = BareRoomAboutTheTools();
        if (size == IVec2(720, 1280)) design = bare;
        EXPECT_LE(bare.beneath, design.beneath + 0.015f) << "bare rug beneath the tools";
        EXPECT_LE(bare.above, design.above + 0.015f) << "bare rug between the tools and the table";
        EXPECT_EQ(game.Errors(), "");
    }
}

TEST(BilliardsScreen, TheTopPanelLeavesTheBallsAtTheFarRailInSightOnEveryShape) {
    // Balls of every size that the first stage has, each against the far rail.
    std::vector<BallPosData> atFarRail;
    for (int id = 1; id <= 5; ++id) atFarRail.push_back({id, -4.4f + 2.2f * float(id - 1), 0, 6.3f});
    for (const IVec2 size : {IVec2(720, 1280), IVec2(1080, 2340), IVec2(720, 1080), IVec2(720, 1600), IVec2(1080, 2400),
                             IVec2(1440, 3200), IVec2(1080, 1080), IVec2(720, 960)}) {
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
