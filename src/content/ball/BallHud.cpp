/*
 * Builds the ball game's screen: menu, settings and currencies at the top, scores and level bar
 * below them, item buttons and the gift at the bottom, and two hints that start hidden.
 * BuildBallHud adds a BallUI and passes it, or one of its slots, to helpers that create the nodes
 * and store references to them in its fields. The score and level texts start as "0" or empty.
 */
#include "content/ball/BallContent.h"
#include "content/building/ui/BuildingWindows.h"
#include "content/kit/Kit.h"
#include "content/meta/MetaContent.h"
#include "content/results/ResultContent.h"
#include "games/ball/ui/Ball2048PlaneTapUI.h"
#include "games/ball/ui/BallUI.h"
#include "meta/shop/EconomicUI.h"
#include "shell/Game2048MenuUI.h"

namespace yard {
namespace {

constexpr Color kGlass = Rgb(0x3a1f2e, 0.72f);

void AddTopRow(SceneObject& root, BallUI& window) {
    window.m_btnMenu = kit::IconButton(root, "Menu", "Menu", kit::Secondary, kit::TopLeft(62, -50), 78);
    window.m_btnSetting = kit::IconButton(root, "Settings", "Settings", kit::Secondary, kit::TopRight(-62, -50), 78);
    // The strip has both labels; the window keeps references to the same two and gets none of its
    // own.
    const EconomicUI& strip = CurrencyStrip(root, kit::Top(0, -52));
    window.m_txtCoin = strip.textGold;
    window.m_txtDiamond = strip.textDiamond;
}

void AddScores(SceneObject& root, BallUI& window) {
    SceneObject& board = kit::Panel(root, "Scores", kit::Top(0, -122), {440, 66}, kGlass, 22);
    window.m_txtScore = kit::AlignLeft(kit::Label(board, "Score", "0", kit::Left(68, 1), 52, kWhite, 170));
    kit::Icon(board, "Star", "Star", kit::Left(36, 0), 48);
    kit::Icon(board, "Crown", "Crown", kit::Right(-36, 1), 46);
    window.m_txtBestScore = kit::AlignRight(kit::Label(board, "Best", "0", kit::Right(-68, 0), 36, kit::kGold, 124));
}

Text& LevelBadge(SceneObject& parent, std::string name, float x, std::string_view art) {
    SceneObject& badge = kit::Icon(parent, std::move(name), art, {x, 0}, 54).Object();
    return kit::Outlined(badge, "Level", "", {0, 3}, 28, kWhite, kit::kInk, 40);
}

void AddLevelBar(SceneObject& root, BallUI& window) {
    SceneObject& bar = kit::Node(root, "LevelBar", kit::Top(0, -184));
    window.m_imgExp = kit::FillBar(bar, "Exp", {0, 1}, {360, 30}, kit::Secondary);
    // The bar ends 180 from the middle on either side. A badge 54 wide at 194 reaches in to 167,
    // and so overlaps the last 13 units.
    window.m_txtCurLevel = LevelBadge(bar, "Current", -194, "RoundSecondary");
    window.m_txtNextLevel = LevelBadge(bar, "Next", 194, "RoundGold");
}

void BuildItemSlot(SceneObject& root, BallUI::ItemSlot& slot, std::string name, std::string_view icon,
                   std::string_view caption, kit::Place place) {
    // Item art is named by its full path, so "cili" becomes
    // "WheelFortune/UI/Atlas/WheelFortuneAtlas/cili", while the other feature buttons here pass a
    // short name.
    const std::string art = "WheelFortune/UI/Atlas/WheelFortuneAtlas/" + std::string(icon);
    slot.button = kit::FeatureButton(root, std::move(name), art, caption, place, 120);
    SceneObject& face = kit::FaceOf(*slot.button);
    // The count and the video mark take nearly the same corner, 2 units apart, so only one of them
    // can be read at a time.
    slot.count = kit::Outlined(face, "Count", "", kit::TopRight(-8, -14), 40, kit::kGold, kit::kInk, 76);
    slot.watchVideo = kit::Icon(face, "Video", "Video", kit::TopRight(-10, -14), 50).Object();
}

SceneObject& BuildingHint(SceneObject& root) {
    // Placed from the screen's corner and not from the town button: it sits 40 below that button's
    // own -150, so the two have to be moved together.
    SceneObject& hint = kit::Node(root, "BuildingHint", kit::TopRight(-66, -190));
    SceneObject& bubble = kit::Card(hint, "Bubble", {-112, -62}, {170, 52});
    kit::Label(bubble, "Text", "Let's build!", {0, 2}, 28, kit::kInk, 150);
    kit::Bob(kit::Hand(hint, "Hand", {-8, -20}, 84).Object(), 8, 0.8f);
    return kit::Hidden(hint);
}

Ball2048PlaneTapUI& PlaneHint(SceneObject& root) {
    auto& hint = kit::Node(root, "PlaneHint").Add<Ball2048PlaneTapUI>();
    SceneObject& spot = kit::Node(hint.Object(), "TapPlane", {}, Vec2(130));
    hint.m_btnTap = kit::MakeButton(spot);
    // Pointing down from the sky above the ball, with the word above the hand.
    SceneObject& hand = kit::Hand(spot, "Hand", {}, 96).Object();
    hand.SetLocalEuler({0, 0, 200});
    kit::Bob(hand, 9, 0.7f);
    // A child of the spot and not of the hand, so the hand's turn of 200 degrees leaves the word
    // upright.
    kit::Outlined(spot, "Text", "TAP!", {-8, 124}, 36, kit::kGold);
    return kit::Hidden(hint);
}

}  // namespace

void BuildBallHud(SceneObject& root) {
    auto& window = kit::DesignColumn(root).Add<BallUI>(WindowType::Normal);
    AddTopRow(root, window);
    AddScores(root, window);
    AddLevelBar(root, window);
    window.m_btnShop = kit::FeatureButton(root, "Skins", "Shirt", "SKINS", kit::TopLeft(66, -150), 100);
    // Kept in a local because the button is needed twice: for the window's field and for
    // ShowBuildingProgress.
    auto& town = kit::FeatureButton(root, "Town", "Building", "TOWN", kit::TopRight(-66, -150), 100);
    window.m_btnBuilding = town;
    ShowBuildingProgress(town);
    BuildItemSlot(root, window.m_wildBall, "WildBall", "wannengqiu", "WILD", kit::BottomLeft(84, 88));
    BuildItemSlot(root, window.m_autoMerge, "AutoMerge", "cili", "MERGE", kit::BottomRight(-84, 88));
    window.m_giftSlot = GiftButton(root, kit::BottomLeft(218, 82)).Get<UIRect>();
    window.m_tapPlaneGuide = PlaneHint(root);
    window.m_tapBuildingGuide = BuildingHint(root);
    window.m_menuUI = GameMenu(root);
}

}  // namespace yard
