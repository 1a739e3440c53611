/*
 * Lays out the billiards screen and wires it to its BilliardsBallUI component. BuildHud makes the
 * window and the touch zone first, then passes the window to BuildTop and BuildBottom, which
 * create the controls and store them in its fields. The small helpers return the text or button
 * that changes during play, not the decoration around it. The texts written here are only starting
 * values.
 */
#include "content/billiards/BilliardsContent.h"
#include "content/building/ui/BuildingWindows.h"
#include "content/kit/Kit.h"
#include "content/meta/MetaContent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/InputField.h"
#include "games/billiards/ui/BilliardsBallUI.h"
#include "games/billiards/ui/BilliardsTouchZone.h"

namespace yard::billiards {
namespace {

constexpr float kToolY = 110;

// Returns the number, not the medal, since that is what the window updates.
Text& LevelMedal(SceneObject& parent, std::string name, float x, std::string_view art) {
    SceneObject& medal = kit::Icon(parent, std::move(name), art, kit::Top(x, -131), 62).Object();
    return kit::Outlined(medal, "Number", "1", {0, 4}, 30, kWhite, kit::kInk, 48);
}

// The caption doubles as the card's object name. The returned text is the value below it.
Text& ScorePlate(SceneObject& parent, std::string_view caption, std::string_view icon, float x) {
    SceneObject& plate = kit::Card(parent, std::string(caption), kit::Top(x, -222), {184, 92});
    SceneObject& heading = kit::Row(plate, "Heading", {0, 24}, 6);
    kit::Icon(heading, "Icon", icon, {}, 28);
    kit::Label(heading, "Caption", caption, {}, 22, kit::kSoftInk);
    return kit::Label(plate, "Value", "0", {0, -14}, 42, kit::kInk, 164);
}

void BuildTop(BilliardsBallUI& window, SceneObject& top) {
    window.m_btnHome = kit::IconButton(top, "Home", "Home", kit::Secondary, kit::TopLeft(58, -56), 84);
    window.m_btnSetting = kit::IconButton(top, "Settings", "Settings", kit::Secondary, kit::TopRight(-58, -56), 84);
    // Where the reward windows show their own coin counter over it, at the same scale on a short screen.
    window.m_txtCoin = kit::CurrencyPill(top, "Coins", "Coin", kit::Top(-108, -52), 180).amount;

    window.m_imgExp = kit::FillBar(top, "Experience", kit::Top(0, -129), {380, 32}, kit::Gold);
    window.m_txtCurLevel = LevelMedal(top, "Level", -204, "RoundGold");
    window.m_txtNextLevel = LevelMedal(top, "NextLevel", 204, "RoundViolet");
    // The middle stays open for the target ball.
    window.m_txtScore = ScorePlate(top, "SCORE", "Star", -240);
    window.m_txtBestScore = ScorePlate(top, "BEST", "Crown", 240);
    // The button gets two roles: the window keeps it for clicks, and ShowBuildingProgress attaches
    // the building state to its face.
    auto& town = kit::FeatureButton(top, "Building", "Building", "BUILD", kit::TopRight(-168, -50), 80);
    window.m_btnBuilding = town;
    ShowBuildingProgress(town);
}

// Only refers to objects that live in the scene, so it is meant to be read at once and dropped.
struct Tool {
    Button& button;
    Text& count;
    SceneObject& videoBadge;
};

// The count and the video badge take almost the same corner, at (40, -44) and (42, -42), so
// showing both at once would make them overlap. The braces evaluate in order, so the count is
// created before the badge.
Tool ToolButton(SceneObject& parent, std::string name, std::string_view icon, kit::Place place) {
    auto& button = kit::IconButton(parent, std::move(name), icon, kit::Quiet, place, 128);
    kit::IconOf(button).GetRect().SetSize(Vec2(92));
    SceneObject& face = kit::FaceOf(button);
    return {button, kit::Outlined(face, "Count", "", {40, -44}, 40, kWhite, kit::kInk, 90),
            kit::Icon(face, "Video", "Video", {42, -42}, 54).Object()};
}

// The bomb tool is wired to the window's iron ball fields; search for those names to find what
// drives it.
void BuildBottom(BilliardsBallUI& window, SceneObject& bottom) {
    const Tool bomb = ToolButton(bottom, "BombBall", "Billiards/Bomb", kit::BottomLeft(96, kToolY));
    window.m_btnIronBall = bomb.button;
    window.m_txtIronBallCnt = bomb.count;
    window.m_ironBallWatchVideo = bomb.videoBadge;

    const Tool wild = ToolButton(bottom, "WildBall", "Billiards/Wild", kit::BottomRight(-96, kToolY));
    window.m_btnWildBall = wild.button;
    window.m_txtWildBallCnt = wild.count;
    window.m_wildBallWatchVideo = wild.videoBadge;

    SceneObject& shots = kit::Node(bottom, "Shots", kit::Stretched());
    window.shootCountTx = kit::Outlined(shots, "ShotCount", "x20", {0, -420}, 46, kWhite, kit::kInk, 140);
    kit::AlignLeft(*window.shootCountTx);
}

}  // namespace

void BuildHud(SceneObject& root) {
    auto& window = kit::FullScreen(root).Add<BilliardsBallUI>(WindowType::Normal);
    // Added ahead of the top and bottom groups, so the zone precedes them among the root's
    // children.
    SceneObject& zone = kit::Node(root, "TableZone");
    zone.Add<HitArea>();
    window.zone = zone.Add<BilliardsTouchZone>();

    // On a short screen the table shrinks with the height, and so does all that is laid out around it.
    BuildTop(window, *(window.topObj = ScreenContent(root, "Top")));
    // The assignment stores the new node in the window, and the same node is then passed on as the
    // parent, just as for the top.
    BuildBottom(window, *(window.bottomObj = ScreenContent(root, "Bottom")));
    // Built hidden, with two numbers as its starting text.
    window.ipf = kit::Hidden(kit::TextField(root, "Tuning", "101 3.5", kit::Bottom(0, 260)));
}

}  // namespace yard::billiards
