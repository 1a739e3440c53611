/*
 * Lays out the hexagon game's main screen and hands its parts to HexUI. BuildHud puts the window
 * on the full-screen root, then makes the top bar, the hammer's mask, the tool bar, the combo
 * badges and the menu, in that order. Small helpers return references to the widgets they make,
 * and the callers store them in the window's fields, so the window need not search for them.
 */
#include "content/building/ui/BuildingWindows.h"
#include "content/hex/HexContent.h"
#include "content/kit/Kit.h"
#include "content/meta/MetaContent.h"
#include "content/results/ResultContent.h"
#include "games/hex/ui/HexComboShowUI.h"
#include "games/hex/ui/HexUI.h"
#include "meta/shop/EconomicUI.h"
#include "shell/Game2048MenuUI.h"

namespace yard::hex {
namespace {

constexpr float kToolY = -490;

// The medals cover the ends of the experience bar: the bar reaches 190 to either side, and a medal
// 62 wide at 204 starts at 173.
Text& LevelMedal(SceneObject& parent, std::string name, float x, std::string_view art) {
    SceneObject& medal = kit::Icon(parent, std::move(name), art, kit::Top(x, -131), 62).Object();
    return kit::Outlined(medal, "Number", "1", {0, 4}, 30, kWhite, kit::kInk, 48);
}

Text& ScorePlate(SceneObject& parent, std::string_view caption, std::string_view icon, float x) {
    SceneObject& plate = kit::Card(parent, std::string(caption), {x, 396}, {216, 104});
    SceneObject& heading = kit::Row(plate, "Heading", {0, 27}, 6);
    kit::Icon(heading, "Icon", icon, {}, 30);
    kit::Label(heading, "Caption", caption, {}, 24, kit::kSoftInk);
    return kit::Label(plate, "Value", "0", {0, -14}, 48, kit::kInk, 190);
}

void BuildTop(HexUI& window, SceneObject& top) {
    window.m_btnMenu = kit::IconButton(top, "Menu", "Menu", kit::Secondary, kit::TopLeft(58, -56), 84);
    window.m_btnSetting = kit::IconButton(top, "Settings", "Settings", kit::Secondary, kit::TopRight(-58, -56), 84);
    // Where the reward windows' coin counter lies over it, at the same scale on a short screen.
    const EconomicUI& currencies = CurrencyStrip(top, kit::Top(0, -52));
    window.m_txtCoin = currencies.textGold;
    window.m_txtDiamond = currencies.textDiamond;
    window.m_imgExp = kit::FillBar(top, "Experience", kit::Top(0, -129), {380, 32}, kit::Gold);
    window.m_txtCurLevel = LevelMedal(top, "Level", -204, "RoundGold");
    window.m_txtNextLevel = LevelMedal(top, "NextLevel", 204, "RoundViolet");
    window.m_txtScore = ScorePlate(top, "SCORE", "Star", -226);
    window.m_txtBestScore = ScorePlate(top, "BEST", "Crown", 226);
    auto& town = kit::FeatureButton(top, "Building", "Building", "BUILD", {-298, 272}, 96);
    window.m_btnBuilding = town;
    ShowBuildingProgress(town);
    window.m_btnShop = kit::FeatureButton(top, "Skins", "Shirt", "SKINS", {298, 272}, 96);
}

struct Tool {
    Button& button;
    Text& count;
    SceneObject& videoMarker;
};

Tool ToolButton(SceneObject& parent, std::string name, std::string_view icon, float x) {
    const std::string art = "WheelFortune/UI/Atlas/WheelFortuneAtlas/" + std::string(icon);
    auto& button = kit::IconButton(parent, std::move(name), art, kit::Quiet, {x, kToolY}, 140);
    kit::IconOf(button).GetRect().SetSize(Vec2(98));
    SceneObject& face = kit::FaceOf(button);
    // The count and the video marker share a corner, at {42, -48} and {44, -46}, and would overlap
    // if shown together. Braces evaluate left to right, so the count is created first.
    return {button, kit::Outlined(face, "Count", "", {42, -48}, 42, kWhite, kit::kInk, 90),
            kit::Icon(face, "Video", "Video", {44, -46}, 58).Object()};
}

void BuildBottom(HexUI& window, SceneObject& bottom) {
    const Tool hammer = ToolButton(bottom, "Hammer", "chuizi", -256);
    window.m_btnHammer = hammer.button;
    window.m_txtHammerCnt = hammer.count;
    window.m_HammerWatchVideo = hammer.videoMarker;
    window.CancleHammer = kit::Icon(kit::FaceOf(hammer.button), "Cancel", "RoundPrimary", {48, 50}, 62).Object();
    kit::Icon(*window.CancleHammer, "Cross", "Close", {0, 3}, 36);

    const Tool refresh = ToolButton(bottom, "Refresh", "chongzhi", 256);
    window.m_btnRefresh = refresh.button;
    window.m_txtRefreshCnt = refresh.count;
    window.m_RefreshWatchVideo = refresh.videoMarker;
    GiftButton(bottom, {296, -300});
}

/// Darkens and blocks all but the board.
void BuildHammerMask(HexUI& window, SceneObject& mask) {
    // The clear band reaches 280 to either side of this middle, from y -297 to 263.
    constexpr float kBoardMiddle = -17;
    constexpr float kClear = 280;
    constexpr float kSoftEdge = 50;
    constexpr Vec2 kShade{4000, 1400};
    // White with no opacity, so that the gradient changes the strength of the dim colour and not
    // its hue.
    constexpr Color kNone = Rgb(0xffffff, 0);
    window.BlackMask = kit::Node(mask, "BlackMask", {0, kBoardMiddle});
    // The soft edge covers 280 to 330 from the middle, so its centre is at 305; the shade follows
    // from 330 to 1730, centred at 1030. Both take hits, which keeps taps off what lies beneath
    // them.
    for (const float side : {1.0f, -1.0f}) {
        // The clear end of the gradient faces the board on both sides, so the two ends swap with
        // the sign.
        kit::Block(*window.BlackMask, "Edge", kit::kDim, {0, side * (kClear + kSoftEdge / 2)}, {kShade.x, kSoftEdge})
            .SetGradient(side > 0 ? kWhite : kNone, side > 0 ? kNone : kWhite)
            .SetTakesHits(true);
        kit::Block(*window.BlackMask, "Shade", kit::kDim, {0, side * (kClear + kSoftEdge + kShade.y / 2)}, kShade)
            .SetTakesHits(true);
    }
    SceneObject& hint = kit::Card(mask, "Hint", {0, 400}, {680, 124});
    kit::Label(hint, "Text", "Tap a piece to smash it!", {0, 2}, 46);
    kit::FadeIn(mask);
}

// The size sets the letters and, at 3.6 times, the sunburst: 100 gives 360. The tilt is put on the
// text alone, and the badge starts hidden.
SceneObject& ComboBadge(SceneObject& parent, std::string name, std::string_view praise, Color color, float size) {
    SceneObject& badge = kit::Node(parent, std::move(name), {0, 290});
    kit::Sunburst(badge, {}, size * 3.6f);
    kit::Outlined(badge, "Praise", praise, {}, size, color).Object().SetLocalEuler({0, 0, 6});
    return kit::Hidden(kit::PopIn(badge));
}

}  // namespace

void BuildHud(SceneObject& root) {
    auto& window = kit::FullScreen(root).Add<HexUI>(WindowType::Normal);
    // On a short screen the board shrinks with the height, and so does all that is laid out around it.
    BuildTop(window, *(window.Top = ScreenContent(root, "Top")));
    // Built between the top bar and the tools, so the mask comes after the scores it covers and
    // before the hammer button that carries the cancel mark.
    BuildHammerMask(window, *(window.HammerMask = ScreenContent(root, "HammerMask")));
    BuildBottom(window, *(window.Bottom = ScreenContent(root, "Bottom")));

    auto& badges = kit::Node(root, "Combos").Add<HexComboShowUI>();
    badges.Combo1 = ComboBadge(badges.Object(), "Combo1", "GOOD!", Rgb(0x9df56a), 88);
    badges.Combo2 = ComboBadge(badges.Object(), "Combo2", "GREAT!", kit::kGold, 100);
    badges.Combo3 = ComboBadge(badges.Object(), "Combo3", "AMAZING!", Rgb(0xff8fc8), 112);
    window.m_menuUI = GameMenu(root);
}

}  // namespace yard::hex
