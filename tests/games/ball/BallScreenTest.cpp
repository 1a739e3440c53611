// The ball game on phones of other shapes: each shows the whole tube with its item buttons on the bar beneath it, and
// the first guide leaves the waiting ball in sight.
#include <gmock/gmock.h>

#include "content/kit/Pictures.h"
#include "core/events/GameEventMgr.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/SkinDataMgr.h"
#include "gamedata/tables/Configs.h"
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

/// Where the pictures under `root` stand on the screen.
Rect ScreenRectOf(const SceneObject& root) {
    const Camera& camera = *Camera::Main();
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Renderer* picture : root.GetAllInChildren<Renderer>()) {
        const std::optional<Bounds> bounds = picture->WorldBounds();
        if (!bounds) continue;
        for (const Vec3 corner : {bounds->min, bounds->max}) {
            const Vec2 point(camera.WorldToScreen(corner));
            seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
        }
    }
    return seen;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// How far below the top of the heads-up display the tube's lid stands, in the display's units.
float LidBelowTheTop() {
    const float top = Hud().Object().Get<UIRect>()->ScreenBounds().max.y;
    const Vec3 lid = BallContainerCtrller::instance().curBallContainer().m_topCheck->Position();
    return (top - Camera::Main()->WorldToScreen(lid).y) / Hud().PixelsPerUnit();
}

/// The share of the screen's height beneath the lowest of the goal, the item buttons and their captions.
float BareShareBeneathTheRow() {
    float lowest = ScreenRectOf(*BallContainerCtrller::instance().curBallContainer().m_lockBallRoot).min.y;
    for (const Button* button : {Hud().m_wildBall.button.Get(), Hud().m_autoMerge.button.Get()}) {
        lowest = std::min(lowest, button->GetRect().ScreenBounds().min.y);
        for (const Text* caption : button->Object().GetAllInChildren<Text>()) {
            lowest = std::min(lowest, caption->GetRect().ScreenBounds().min.y);
        }
    }
    return lowest / Screen::Height();
}

// The tube's size in the world stays; the camera and the item buttons make the most of each screen, the buttons in one
// row with the goal.
TEST(BallScreen, EveryShapeShowsTheWholeTubeAndItsItemButtonsOnTheBarBeneathIt) {
    float designZ = 0;
    float designLid = 0;
    float designBare = 0;
    {
        BallGame game;
        designZ = CameraZ();
        designLid = LidBelowTheTop();
        designBare = BareShareBeneathTheRow();
    }
    ASSERT_NE(designZ, -29);
    for (const Shape shape :
         {Shape{{720, 1280}, false}, Shape{{720, 1080}, false}, Shape{{1080, 2160}, false}, Shape{{1080, 2340}, true},
          Shape{{720, 1600}, true}, Shape{{1080, 2400}, true}, Shape{{1440, 3200}, true}, Shape{{1080, 1080}, false},
          Shape{{720, 960}, false}, Shape{{720, 900}, false}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.size.x, shape.size.y));
        BallGame game({.screen = shape.size});
        game.Wait(1);
        EXPECT_FLOAT_EQ(CameraZ(), shape.isVeryTall ? -29 : designZ);
        const Camera& camera = *Camera::Main();
        const BallContainer& tube = BallContainerCtrller::instance().curBallContainer();
        const Rect screen{Vec2(0), Vec2(shape.size)};
        const Vec3 drop = tube.m_spawnBallRoot->Object().Position();
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 edge(camera.WorldToScreen(drop + kRight * (side * DropBallCtrller::m_width)));
            EXPECT_TRUE(screen.Contains(edge)) << "the inside of the tube is all in sight";
        }
        // A taller screen shows its added height above the tube, which keeps the floor beneath it as designed.
        if (shape.size.y * 9 <= shape.size.x * 16) {
            EXPECT_NEAR(LidBelowTheTop(), designLid, 2) << "the tube tucked under the heads-up display, as designed";
        }
        // A little more where the camera steps back, which shows the tube smaller.
        EXPECT_LE(BareShareBeneathTheRow(), designBare + 0.015f) << "no more bare floor beneath the row than designed";
        const Rect bar = Intersection(ScreenRectOf(*tube.m_bgRoot), screen);
        const Rect goal = ScreenRectOf(*tube.m_lockBallRoot);
        const float floor = camera.WorldToScreen(tube.m_ballRoot->Position()).y;
        for (const Button* button : {Hud().m_wildBall.button.Get(), Hud().m_autoMerge.button.Get()}) {
            const Rect rect = button->GetRect().ScreenBounds();
            EXPECT_TRUE(Holds(bar, rect)) << button->Object().Name() << " on the tube's bar, on the screen";
            for (const Text* caption : button->Object().GetAllInChildren<Text>()) {
                EXPECT_TRUE(Holds(bar, caption->GetRect().ScreenBounds())) << caption->PlainText() << " on the bar";
            }
            EXPECT_LT(rect.max.y, floor) << button->Object().Name() << " beneath the tube";
            EXPECT_TRUE(Intersection(rect, goal).IsEmpty()) << button->Object().Name() << " beside the goal";
            // A tall screen shows more floor: none of it is left bare between the goal and the buttons.
            EXPECT_TRUE(rect.min.y < goal.max.y && goal.min.y < rect.max.y)
                << button->Object().Name() << " level with the goal";
        }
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

// The tip comes before the screen that then keeps every tip clear of what it shows beneath the tube.
TEST(BallScreen, TheTipOfARewardPaidAtTheStartStandsClearOfTheButtonsAndTheGoalOnEveryShape) {
    const std::string promise = R"({"target":[{"window":"BallGameLevelUpUI","coins":5,"level":2,"isPaid":false}]})";
    for (const IVec2 size : {IVec2{720, 1280}, IVec2{1080, 2340}, IVec2{720, 1080}, IVec2{1080, 2160},
                             IVec2{1080, 2400}, IVec2{1080, 2520}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        BallGame game({.texts = {{"PromisedRewards", promise}}, .prefs = {{"ball_level", 2}}, .screen = size});
        ASSERT_TRUE(game.Shows("+5 coins: a reward you had not claimed")) << game.Warnings();
        const std::vector<TipUIItem*> lines = TipUIMgr::instance().m_tipsRoot->GetAllInChildren<TipUIItem>();
        ASSERT_EQ(lines.size(), 1);
        const Rect band = lines[0]->m_imgBg->Object().Get<UIRect>()->ScreenBounds();
        const BallContainer& tube = BallContainerCtrller::instance().curBallContainer();
        EXPECT_TRUE(Intersection(band, ScreenRectOf(*tube.m_lockBallRoot)).IsEmpty()) << "the goal";
        for (const Button* button : {Hud().m_wildBall.button.Get(), Hud().m_autoMerge.button.Get()}) {
            EXPECT_TRUE(Intersection(band, button->GetRect().ScreenBounds()).IsEmpty()) << button->Object().Name();
        }
        EXPECT_TRUE(Rect(Vec2(0), Vec2(size)).Contains(band.min) && Rect(Vec2(0), Vec2(size)).Contains(band.max));
        TestApp::KeepPicture(fmt::format("ball-reward-tip-{}x{}", size.x, size.y));
        EXPECT_EQ(game.Errors(), "");
    }
}

/// The lowest point of the heads-up display's top rows: their buttons, captions and the level bar.
float LowestOfTheTopRows() {
    float lowest = Hud().m_imgExp->GetRect().ScreenBounds().min.y;
    for (const Button* button : {Hud().m_btnShop.Get(), Hud().m_btnBuilding.Get()}) {
        for (const UIRect* part : button->Object().GetAllInChildren<UIRect>()) {
            lowest = std::min(lowest, part->ScreenBounds().min.y);
        }
    }
    return lowest;
}

/// The boards between the top rows and the awning, as a share of the screen's height: the taller of the bare stretches
/// above and beneath the shop's sign, or the whole band where the sign is not shown.
struct BoardsAboveTheTube {
    float band = 0;
    float bare = 0;
    std::optional<Rect> sign;
};

BoardsAboveTheTube MeasureTheBoards() {
    const BallContainer& tube = BallContainerCtrller::instance().curBallContainer();
    // The lid's rim, in the awning.
    const float awning = ScreenHeightOf(*tube.m_topCheck);
    const float top = LowestOfTheTopRows();
    BoardsAboveTheTube boards{.band = (top - awning) / Screen::Height()};
    boards.bare = boards.band;
    const SceneObject* sign = tube.m_topCheck->FindDescendant("Sign");
    if (sign && sign->Find("Board")->IsActiveInScene()) {
        boards.sign = ScreenRectOf(*sign);
        boards.bare = std::max(top - boards.sign->max.y, boards.sign->min.y - awning) / Screen::Height();
    }
    return boards;
}

// What a taller screen adds above the tube is the lid's boards, with the shop's sign on them where there is room for
// it, so that no band of bare wood stands there that the designed shape does not have; and none of the tube's sky is
// seen above the lid.
TEST(BallScreen, TheBoardsAboveTheTubeCarryTheShopSignOnEveryShapeAndNoSkyShowsAboveThem) {
    BoardsAboveTheTube design;
    {
        BallGame game({.skipsGuide = true});
        design = MeasureTheBoards();
        EXPECT_FALSE(design.sign) << "the designed shape has no room for the sign";
    }
    for (const IVec2 size :
         {IVec2{720, 1280}, IVec2{1080, 2160}, IVec2{720, 1520}, IVec2{1080, 2340}, IVec2{1080, 2400},
          IVec2{1440, 3200}, IVec2{1080, 2520}, IVec2{1080, 1080}, IVec2{720, 960}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        BallGame game({.screen = size, .skipsGuide = true});
        game.Wait(1);
        const BoardsAboveTheTube boards = MeasureTheBoards();
        EXPECT_LE(boards.bare, design.bare + 0.015f) << "of a band of " << boards.band;
        if (boards.sign) {
            const Rect screen{Vec2(0), Vec2(size)};
            EXPECT_TRUE(Holds(screen, *boards.sign));
            EXPECT_LT(boards.sign->max.y, LowestOfTheTopRows()) << "beneath the top rows";
            EXPECT_GT(boards.sign->min.y,
                      ScreenHeightOf(*BallContainerCtrller::instance().curBallContainer().m_topCheck))
                << "above the awning";
            // Its words fill some 40 % of its height.
            EXPECT_GE(boards.sign->Size().y * 0.4f / Hud().PixelsPerUnit(), 20) << "words large enough to read";
        }

        // With the heads-up display out of the way, every pixel above the awning is of the boards or the sign, whose
        // wood and paint are all redder than they are blue, as the sky is not.
        SceneObject& hud = WindowMgr::instance().Find(WindowAssetName::BallUI)->Object();
        hud.SetActive(false);
        const TexturePtr picture = Capture();
        hud.SetActive(true);
        const BallContainer& tube = BallContainerCtrller::instance().curBallContainer();
        // As far above the lid's rim as the drop point is beneath it, which is clear of the awning.
        const float rim = ScreenHeightOf(*tube.m_topCheck);
        const int clearOfTheAwning = int(std::ceil(2 * rim - ScreenHeightOf(tube.m_spawnBallRoot->Object())));
        int skyPixels = 0;
        for (int y = clearOfTheAwning; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Color pixel = picture->GetPixel({x, y});
                skyPixels += pixel.b > pixel.r;
            }
        }
        EXPECT_EQ(skyPixels, 0);
        EXPECT_EQ(game.Errors(), "");
    }
}

// A skin taken during play brings its own lid, and the sign on it is hung again at once.
TEST(BallScreen, TheShopSignOfTheSkinInUseHangsOnATallScreen) {
    BoardsAboveTheTube design;
    {
        BallGame game({.skipsGuide = true});
        design = MeasureTheBoards();
    }
    BallGame game({.screen = {1080, 2400}, .skipsGuide = true});
    game.Wait(1);
    std::vector<const SkinConfig*> skins = SkinDataMgr::instance().GetBallSkinConfigs();
    ASSERT_GE(skins.size(), 2);
    // The first is in use already.
    std::rotate(skins.begin(), skins.begin() + 1, skins.end());
    for (const SkinConfig* skin : skins) {
        SCOPED_TRACE(skin->bgPath);
        SkinDataMgr::instance().UseNewSkin(skin->id);
        // As the skin shop tells the game when it closes.
        GameEventMgr::instance().FireEvent(GameEventType::UseNewSkin);
        game.Wait(1);
        const SceneObject& lid = *BallContainerCtrller::instance().curBallContainer().m_topCheck;
        int boards = 0;
        for (const SpriteRenderer* picture : lid.GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
            boards += picture->Object().Name() == "Board";
        }
        EXPECT_EQ(boards, 1) << "one sign, of the skin in use";
        const SceneObject* board = lid.FindDescendant("Board");
        ASSERT_TRUE(board);
        const std::string folder = skin->bgPath.substr(0, skin->bgPath.rfind('/'));
        EXPECT_EQ(board->Get<SpriteRenderer>()->sprite->texture, kit::Art(folder + "/Sign/Board")->texture);
        const BoardsAboveTheTube measured = MeasureTheBoards();
        EXPECT_TRUE(measured.sign);
        EXPECT_LE(measured.bare, design.bare + 0.015f);
    }
    EXPECT_EQ(game.Errors(), "");
}

// The tube beneath, which the camera falls to, lowers its lid with the sign on it.
TEST(BallScreen, AfterAWonStageTheNextTubesSignHangsAsTheFirstDid) {
    const float radius = Ball::RadiusOfModel(8);
    // The two 8s make the first stage's target.
    BallGame game(
        {.board = {{8, {-radius, radius}}, {8, {radius, radius}}}, .screen = {1080, 2400}, .skipsGuide = true});
    game.Wait(1);
    const BoardsAboveTheTube first = MeasureTheBoards();
    const SceneObject* firstTube = &BallContainerCtrller::instance().curBallContainer().Object();
    ASSERT_TRUE(
        game.WaitUntil([&] { return &BallContainerCtrller::instance().curBallContainer().Object() != firstTube; }));
    ASSERT_TRUE(game.WaitUntil(
        [] { return BallGameMgr::instance().currentBall() && !BallGameMgr::instance().isGamePause(); }, 20));
    game.Wait(1);
    const BoardsAboveTheTube next = MeasureTheBoards();
    ASSERT_TRUE(first.sign && next.sign);
    EXPECT_NEAR(next.sign->min.y, first.sign->min.y, 1);
    EXPECT_NEAR(next.sign->max.y, first.sign->max.y, 1);
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
