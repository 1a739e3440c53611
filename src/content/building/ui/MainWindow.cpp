/*
 * Builds the town's main screen: a screen-wide tap area, the top bar, a column of buttons on
 * either side, the play button, the upgrade row and the tutorial overlay. BuildBuildingMainWindow
 * makes the panel component first and passes it to the Add functions, which store the nodes they
 * build in its fields. Parts that show only at times are built here as well and start hidden. The
 * guide's holes repeat the places of other parts as plain numbers, so the two have to be moved
 * together.
 */
#include "building/ui/BuildingMainUIPanel.h"
#include "building/ui/BuildingTopUI.h"
#include "building/ui/Guide4BuildingMainUI.h"
#include "content/building/ui/BuildingWindows.h"
#include "content/kit/Kit.h"
#include "engine/ui/CoversScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace yard {
namespace {

constexpr std::string_view kIcons = "building/ui/icons/";
// Three of these stand 232 apart, which leaves gaps of 16. The row reaches 232 + 108 = 340 to
// either side, inside the bar's half width of 360.
constexpr Vec2 kUpgradeSize{216, 176};
// Half the bar's height of 200 below the screen's edge, so the bar starts just out of view. In
// full view it stands at +100, which the worker guide's hole counts on.
constexpr float kBottomHidden = -100;
constexpr float kSideButton = 112;

// Only names passed through here get this folder; bare ones such as "CoinPile" go to the kit as
// they are.
std::string Icon(std::string_view name) {
    return std::string(kIcons) + std::string(name);
}

// Returns the text, since that is what changes; a caller that needs the plate takes the text's
// parent. The text is 16 narrower than the plate, 8 on each side.
Text& Timer(SceneObject& parent, std::string name, kit::Place place, float width = 130) {
    SceneObject& panel = kit::Panel(parent, std::move(name), place, {width, 44}, WithAlpha(kit::kInk, 0.85f), 22);
    return kit::Outlined(panel, "text", "00s", {0, 1}, 30, kWhite, kit::kInk, width - 16);
}

// Makes one upgrade button and returns its parts for the panel to keep. The outer node takes the
// taps, and everything visible hangs under Face.
WorkerLvBtnComp UpgradeButton(SceneObject& bottom, std::string name, std::string_view art, std::string_view caption,
                              float x) {
    WorkerLvBtnComp comp;
    SceneObject& button = kit::Node(bottom, std::move(name), {x, 0}, kUpgradeSize);
    comp.btn = kit::MakeButton(button);
    SceneObject& face = kit::Node(button, "Face");
    comp.bg = kit::Card(face, "bg", {}, kUpgradeSize);
    comp.bgImg = comp.bg->Get<Image>();
    comp.adbg = kit::Hidden(kit::Card(face, "adbg", {}, kUpgradeSize, kit::kGold));
    kit::Icon(face, "icon", art, {0, 34}, 96);
    kit::Outlined(face, "caption", caption, {0, -22}, 28, kWhite, kit::kInk, 196);
    comp.textLv = kit::Outlined(face, "textlv", "lvl.1", kit::TopLeft(46, -22), 26, kit::kGold, kit::kInk, 100);
    SceneObject& price = kit::Panel(face, "price", kit::Bottom(0, 30), {180, 48}, kit::kCoral, 24);
    comp.textRoot = kit::Row(price, "textroot", {}, 6);
    kit::Icon(*comp.textRoot, "coin", "Coin", {}, 42);
    comp.textGold = kit::Outlined(*comp.textRoot, "textgold", "0", {}, 32, kWhite, kit::Primary.textOutline, 120);
    // Takes the place of textroot, so only one of the two may show. It has no coin, which leaves
    // its amount a width of 150 instead of 120.
    comp.grayTextRoot = kit::Hidden(kit::Row(price, "gary_textroot", {}, 6));
    comp.textGoldGray = kit::Outlined(*comp.grayTextRoot, "textgold", "0", {}, 32, kit::kSand, kit::kInk, 150);
    comp.redPoint = kit::Hidden(kit::RedDot(face, "redPoint", kit::TopRight(-10, -10), 40).Object());
    return comp;
}

void AddBottom(SceneObject& root, BuildingMainUIPanel& window) {
    SceneObject& bottom = kit::Node(root, "bottom", kit::Bottom(0, kBottomHidden), {720, 200});
    window.bottom = bottom.Get<UIRect>();
    window._workerCntBtnComp = UpgradeButton(bottom, "btnWorkers", Icon("HardHat"), "WORKERS", -232);
    window._workerAttrBtnComp = UpgradeButton(bottom, "btnSpeed", Icon("Bolt"), "SPEED", 0);
    window._goldEarningBtnComp = UpgradeButton(bottom, "btnEarning", "CoinPile", "EARNING", 232);
    // Reaches 190 to either side of the middle and so overlaps all three upgrade buttons, which
    // must be off while it shows. The arrows below start at 280 - 50 = 230 and clear it, but they
    // overlap the outer upgrade buttons too.
    window.btnNextBuilding =
        kit::Hidden(kit::Button(bottom, "btnNextBuilding", "NEXT BUILDING", kit::Primary, {0, 0}, {380, 108}));
    kit::Pulse(kit::FaceOf(*window.btnNextBuilding), 0.04f);
    window.btnPrv = kit::Hidden(kit::IconButton(bottom, "btnPrv", "Back", kit::Secondary, {-280, 0}, 100));
    window.btnNext = kit::Hidden(kit::IconButton(bottom, "btnNext", "Back", kit::Secondary, {280, 0}, 100));
    // The icon is the same as on btnPrv, so it is mirrored to point the other way.
    kit::IconOf(*window.btnNext).Object().SetLocalScale({-1, 1, 1});
}

void AddLeft(SceneObject& root, BuildingMainUIPanel& window) {
    SceneObject& left = kit::Node(root, "left", kit::Left(80, 40), {160, 700});
    window.left = left.Get<UIRect>();
    SceneObject& buff = kit::Node(left, "longBuffRoot", kit::Top(0, -70), {160, 180});
    window.longBuffRoot = buff;
    auto& button = kit::FeatureButton(buff, "BtnLongBuff", "CoinPile", "COINS X2", kit::Top(0, -56), kSideButton);
    window.btnLongBuff = button;
    SceneObject& face = kit::FaceOf(button);
    kit::Icon(face, "video", "Video", kit::TopRight(-6, 0), 44);
    SceneObject& tag = kit::Panel(face, "BgRight", kit::Bottom(0, -26), {150, 40}, kit::kTeal, 20);
    window.longBuffDescText =
        kit::Outlined(tag, "durationText", "add 5 mins", {0, 1}, 26, kWhite, kit::Secondary.textOutline, 140);
    // The whole plate has to be hidden, not just its text, hence the step up to the parent. The
    // search below relies on the name "text" that Timer gives.
    SceneObject& countDown = *Timer(buff, "longBuffCountDown", kit::Bottom(0, -10)).Object().Parent();
    window.longBuffCountDownRoot = countDown;
    window.longBuffCountDownText = countDown.Find("text")->Get<Text>();
    kit::Hidden(countDown);

    window.btnWheel = kit::FeatureButton(left, "BtnWheel", "Wheel", "SPIN", kit::Top(0, -300), 100);
    window.btnSkin = kit::FeatureButton(left, "BtnSkin", "Shirt", "SKINS", kit::Top(0, -430), 100);
}

void AddRight(SceneObject& root, BuildingMainUIPanel& window) {
    SceneObject& right = kit::Node(root, "right", kit::Right(-80, 40), {160, 700});
    window.right = right.Get<UIRect>();
    auto& shortBuff = kit::FeatureButton(right, "BtnShortBuff", Icon("Hero"), "BOOST", kit::Top(0, -56), kSideButton);
    window.btnShortBuff = shortBuff;
    SceneObject& face = kit::FaceOf(shortBuff);
    SceneObject& bg = kit::Node(face, "bg");
    // The button's own icon gives way to the three under bg, which share one spot; the panel has
    // to leave just one of them on.
    face.Find("Icon")->SetActive(false);
    // Filled by position, in the same order as the offers in BuildShortBuffWindow: hero, gold
    // brick, bolt. Keep the two in step.
    window.shortBuffIcons = {kit::Icon(bg, "supermanIcon", Icon("Hero"), {0, 10}, 90),
                             kit::Icon(bg, "goldBrikeIcon", Icon("GoldBrick"), {0, 10}, 90),
                             kit::Icon(bg, "speedUpIcon", Icon("Bolt"), {0, 10}, 90)};
    kit::Icon(face, "video", "Video", kit::TopRight(-6, 0), 44);
    window.shortBuffCountDownText = Timer(bg, "countDownBG", kit::Bottom(0, -34), 120);
    kit::Pulse(face, 0.04f);

    window.btnSelect = kit::FeatureButton(right, "BtnSelect", Icon("Map"), "TOWNS", kit::Top(0, -244), 100);
    window.btnBackTo2048 = kit::FeatureButton(right, "btnBackTo2048", "Balls", "GAME", kit::Top(0, -374), 100);
    window.btnHome = kit::FeatureButton(right, "BtnHome", "Home", "HOME", kit::Top(0, -504), 100);
    // The buttons go down in steps of 130, and this one is last, so hiding it leaves no gap.
    window.btnBack = kit::Hidden(kit::FeatureButton(right, "BtnBack", "Building", "BUILD", kit::Top(0, -634), 100));
}

void AddPlay(SceneObject& root, BuildingMainUIPanel& window) {
    auto& play = kit::Button(root, "btnPlay", "PLAY", kit::Primary, kit::Bottom(0, 300), {260, 108}, "Play");
    kit::Pulse(kit::FaceOf(play), 0.04f);
    window.btnPlay = play;
    // A child of the button and not of its face, so the hand moves with the button but does not
    // swell with the pulse.
    SceneObject& arrow = kit::Node(play.Object(), "playArrow", {70, -30}, Vec2(0));
    kit::Bob(kit::Hand(arrow, "Hand", {}, 110).Object(), 10, 0.8f);
    window.playArrowObj = kit::Hidden(arrow);
}

// Makes one step of the guide. The hole is placed on the screen and is itself the button to tap;
// the advice and the hand are its children, so their places count from the hole and follow it. The
// step starts hidden.
GuideNode Node(SceneObject& guide, std::string name, kit::Place place, Vec2 holeSize, std::string_view advice,
               Vec2 advicePlace, Vec2 handPlace) {
    SceneObject& root = kit::Node(guide, std::move(name));
    SceneObject& hole = kit::Node(root, "Btn", place, holeSize);
    GuideNode node{root.Get<UIRect>(), &kit::MakeButton(hole), hole.Get<UIRect>()};
    SceneObject& bubble = kit::Card(hole, "Advice", advicePlace, {440, 100});
    kit::Paragraph(bubble, "Text", advice, {}, {400, 84}, 32);
    kit::Bob(kit::Hand(hole, "Hand", handPlace, 120).Object(), 10, 0.8f);
    kit::Hidden(root);
    return node;
}

void AddGuide(SceneObject& root, BuildingMainUIPanel& window) {
    SceneObject& guide = kit::Node(root, "guide");
    auto& overlay = guide.Add<Guide4BuildingMainUI>();
    window.guideOnBuildingMainUI = overlay;
    overlay.bg = kit::Backdrop(guide, WithAlpha(kit::kDim, 0.85f));
    overlay.tapSpeedUp = Node(guide, "GuideTapSpeedUp", {0, 60}, {420, 420},
                              "Tap the building site to make the workers hurry!", {0, 300}, {30, -40});
    // Frames the top bar's level badge, which stands at the same place and is 236 by 72, with a
    // margin of 7 and 9. The advice goes below, as there is no room above; 150 + 210 = 360 puts it
    // in the middle of a column 720 wide.
    overlay.playerLvUp = Node(guide, "GuidePlayerLvUp", kit::TopLeft(150, -58), {250, 90},
                              "You have gone up a level! Collect your coins.", {210, -215}, {20, -20});
    // The place of the WORKERS button once the bar has come up: -232 across and 100 above the
    // edge.
    overlay.workerCntLvUp = Node(guide, "GuideWorkerCntLvUp", kit::Bottom(-232, 100), {230, 190},
                                 "Hire another worker to build faster.", {210, 190}, {100, 10});
    // Same place as btnPlay, and 10 and 8 larger on each side.
    overlay.playStart = Node(guide, "GuidePlayStart", kit::Bottom(0, 300), {280, 124},
                             "Play a game to earn more coins!", {0, 150}, {40, -20});
    // Each step is hidden by itself as well, so showing one takes both the overlay and that step.
    kit::Hidden(guide);
}

}  // namespace

void BuildBuildingMainWindow(SceneObject& root) {
    // The panel sits on the design column's node and must exist before the Add calls, which write
    // into it.
    auto& window = kit::DesignColumn(root).Add<BuildingMainUIPanel>();
    // Beside the column too: a tap anywhere on the town hurries the workers.
    SceneObject& anywhere = kit::Node(root, "btnClickScreen");
    anywhere.Add<CoversScreen>();
    window.btnClickScreen = kit::MakeButton(anywhere);
    SceneObject& top = kit::Node(root, "top", kit::Top(0, -60), {720, 120});
    window.top = top.Get<UIRect>();
    window.topUI = TopBar(top);
    AddLeft(root, window);
    AddRight(root, window);
    AddPlay(root, window);
    AddBottom(root, window);
    // Comes last, so that the dimming backdrop lies over the parts built before it, just as the
    // screen-wide button comes first to lie under them.
    AddGuide(root, window);
}

}  // namespace yard
