/*
 * Shows the ball game's level, score, currency and item counts, and turns button taps into
 * windows, scene changes or special balls. Values are pulled from the save and the bag at each
 * refresh, which game events, a resume or a finished video set off. An item tap spends a held
 * item, or offers a video whose reward leads back into the same button handler. Layout runs once,
 * on the first frame, from the places of the tube, its goal and its bar as the camera shows them.
 */
#include "games/ball/ui/BallUI.h"

#include "building/BuildingManager.h"
#include "building/save/BuildingGameData.h"
#include "core/events/GameEventMgr.h"
#include "core/helpers/Util.h"
#include "core/helpers/Utility.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/PlayerLevel.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/BallContainer.h"
#include "games/ball/BallContainerCtrller.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/ball/data/BallGlobalConfigMgr.h"
#include "games/ball/ui/Ball2048PlaneTapUI.h"
#include "meta/offers/AdTipUI.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/AudioMgr.h"
#include "shell/Game2048MenuUI.h"
#include "shell/widgets/TipUIMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

// The building hint first appears at stage 3.
constexpr int kLastStageWithoutBuildingHint = 2;
constexpr float kTallRatio = 2.1f;
constexpr float kTallCameraZ = -29;
/// Between an item button and the end of the bar, in interface units.
constexpr float kItemBarMargin = 8;
/// Between the tips and the goal or the item buttons beneath them, in interface units.
constexpr float kTipClearance = 8;

int ItemCount(int itemId) {
    return BagDataMgr::instance().GetItemCnt(itemId);
}

}  // namespace

// A count of 3 reads "x3" and hides the badge; zero or less empties the text and shows it.
void BallUI::ItemSlot::Show(int held) const {
    count->SetText(held > 0 ? "x" + std::to_string(held) : "");
    watchVideo->SetActive(held <= 0);
}

void BallUI::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    BallGameMgr::instance().m_leftGameItemPos = m_wildBall.button->GetRect();
    UpdateUI();
    UpdateTapBuildingGuide();
}

void BallUI::OnFirstFrame() {
    m_btnMenu->onClick.Connect(*this, &BallUI::OnBtnMenu);
    m_btnSetting->onClick.Connect(*this, &BallUI::OnBtnSetting);
    m_btnShop->onClick.Connect(*this, &BallUI::OnBtnShop);
    m_btnBuilding->onClick.Connect(*this, &BallUI::OnBtnBuilding);
    m_autoMerge.button->onClick.Connect(*this, &BallUI::OnBtnAutoMerge);
    m_wildBall.button->onClick.Connect(*this, &BallUI::OnBtnWildBall);
    GameEventMgr& events = GameEventMgr::instance();
    events.AttachEvent(GameEventType::UpdateBallUI, {this, &BallUI::UpdateUI});
    events.AttachEvent(GameEventType::UpdateTapPlaneGuide, {this, &BallUI::OnPlaneGuide});
    events.AttachEvent(GameEventType::UpdateTapBuildingGuide, {this, &BallUI::UpdateTapBuildingGuide});
    events.AttachEvent(GameEventType::AddDiamond, {this, &BallUI::UpdateDiamond});
    AdapterScreen();
}

void BallUI::AdapterScreen() {
    const Vec2 screen = Screen::Size();
    // A 1080 by 2400 screen has a ratio of about 2.22 and counts as tall; 1080 by 1920, about
    // 1.78, does not.
    const bool isTall = screen.y / screen.x >= kTallRatio;
    if (isTall) {
        SceneObject& camera = Camera::Main()->Object();
        camera.SetPosition({Vec2(camera.Position()), kTallCameraZ});
    }
    // The order matters: both steps project the scene through the camera, so it must already be in
    // place, and the tips are measured from the buttons where the row has put them.
    _PlaceItemRow();
    _KeepTipsClear();
}

std::optional<Rect> BallUI::ScreenRectOf(const SceneObject& root) {
    const std::optional<Bounds> bounds = WorldBoundsOf(root);
    return bounds ? std::optional(Camera::Main()->ScreenRectOf(*bounds)) : std::nullopt;
}

float BallUI::PixelsPerUnit() const {
    const UIRect& rect = *Object().Get<UIRect>();
    // Projecting two points one unit apart and subtracting cancels the screen's own offset: if
    // they land at 540 and 541.5, a unit is 1.5 pixels.
    return rect.LocalToScreen({1, 0}).x - rect.LocalToScreen({0, 0}).x;
}

/// Tips stand above the goal beneath the tube and the item buttons beside it.
void BallUI::_KeepTipsClear() {
    float top =
        std::max(m_wildBall.button->GetRect().ScreenBounds().max.y, m_autoMerge.button->GetRect().ScreenBounds().max.y);
    const SceneObject& goal = *BallContainerCtrller::instance().curBallContainer().m_lockBallRoot;
    // A goal that shows no picture has no bounds, and the buttons alone then set the height.
    if (const std::optional<Rect> seen = ScreenRectOf(goal)) top = std::max(top, seen->max.y);
    TipUIMgr::instance().KeepClearBelow(*this, top + kTipClearance * PixelsPerUnit());
}

// The item buttons stand on the bar beneath the tube, in one row with the goal between them, so that a tall screen,
// which shows more of the floor, leaves no bare wood between them. Where the tube is narrower than the screen, they
// stay on the bar.
void BallUI::_PlaceItemRow() {
    const Camera& camera = *Camera::Main();
    const BallContainer& tube = BallContainerCtrller::instance().curBallContainer();
    // From the lower left corner of what holds the buttons, in its units, as they are anchored.
    const UIRect& screen = *m_wildBall.button->Object().Parent()->Get<UIRect>();
    // Local points count from the pivot, so the corner is subtracted: in a parent 1080 wide with a
    // centred pivot, a local x of -500 becomes 40.
    const auto onScreen = [&](Vec2 point) { return screen.ScreenToLocal(point) - screen.LocalRect().min; };
    const UIRect& wild = m_wildBall.button->GetRect();
    const float goalHeight = onScreen(Vec2(camera.WorldToScreen(tube.m_lockBallRoot->Position()))).y;
    float lift = goalHeight - wild.AnchoredPosition().y;

    const std::optional<Rect> bar = ScreenRectOf(*tube.m_bgRoot);
    const float barEnd = bar ? onScreen(bar->min).x : 0;
    // With the bar's end at 60, a button 100 wide and a margin of 8, the centre belongs at 118; a
    // button at 90 moves in by 28, and one already at 150 stays, because the negative result is
    // cut to 0.
    const float inward = std::max(0.0f, barEnd + wild.Size().x / 2 + kItemBarMargin - wild.AnchoredPosition().x);
    // Nor do their captions hang over the bar's lower edge, which a tall screen shows above its own.
    float lowest = std::numeric_limits<float>::max();
    // The lowest edge is taken before anything moves, so the lift worked out from it is relative
    // to the present places.
    for (const Button* button : {m_wildBall.button.Get(), m_autoMerge.button.Get()}) {
        lowest = std::min(lowest, button->GetRect().ScreenBounds().min.y);
        for (const Text* caption : button->Object().GetAllInChildren<Text>()) {
            lowest = std::min(lowest, caption->GetRect().ScreenBounds().min.y);
        }
    }
    // This can only raise the row further. If the bar's edge is at 200 pixels, the lowest caption
    // at 170 and a unit is 1.5 pixels, the lift is at least 30 / 1.5 + 8 = 28 units.
    if (bar) lift = std::max(lift, (bar->min.y - lowest) / PixelsPerUnit() + kItemBarMargin);

    // One lift serves the whole row. The inward shift is worked out from the wild ball button
    // alone and mirrored for the auto merge button, so it relies on the two being laid out
    // symmetrically.
    const auto move = [&](UIRect& rect, float side) {
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(side * inward, lift));
    };
    move(m_wildBall.button->GetRect(), 1);
    if (m_giftSlot) move(*m_giftSlot, 1);
    move(m_autoMerge.button->GetRect(), -1);
}

void BallUI::UpdateUI() {
    const BallGameData& data = BallSave();
    m_txtCurLevel->SetText(std::to_string(data.level()));
    m_txtNextLevel->SetText(std::to_string(PlayerLevel::After(data.level())));
    m_txtCoin->SetText(Util::ConverteInt2LargeNumString(GameDataMgr::instance().gameData().coin()));
    m_txtScore->SetText(Utility::ConvertIntToString(data.score()));
    m_txtBestScore->SetText(std::to_string(std::max(data.score(), data.bestScore())));
    UpdateDiamond();
    UpdateAutoMerge();
    UpdateWildBall();
    const LevelConfig* level = BallGamDataMgr::instance().CurrentLevelConfig();
    // 30 of 120 points fill a quarter of the bar. A missing level row, or one that needs nothing,
    // shows it full and avoids a division by zero.
    m_imgExp->SetFillAmount(level && level->exp > 0 ? float(data.exp()) / float(level->exp) : 1);
}

void BallUI::UpdateDiamond() {
    m_txtDiamond->SetText(Util::ConverteInt2LargeNumString(GameDataMgr::instance().gameData().diamond()));
}

void BallUI::UpdateAutoMerge() {
    m_autoMerge.Show(ItemCount(BallGlobalConfigMgr::AutoMergeItemId));
}

void BallUI::UpdateWildBall() {
    m_wildBall.Show(ItemCount(BallGlobalConfigMgr::WildBallItemId));
}

// The hint needs both a late enough stage and a flag still at 0; OnBtnBuilding sets that flag.
void BallUI::UpdateTapBuildingGuide() {
    m_tapBuildingGuide->SetActive(GameDataMgr::instance().gameData().tapBuildingGuide() == 0 &&
                                  BallGamDataMgr::instance().lockBallConfigId() > kLastStageWithoutBuildingHint);
}

void BallUI::OnPlaneGuide(const Args& param) {
    // The hint hides itself in its late frame when its target is missing or carries no plane, so
    // it gets its ball before it is switched on.
    m_tapPlaneGuide->SetTargetBall(param.Get<Ref<Ball>>(0));
    m_tapPlaneGuide->Object().SetActive(true);
}

void BallUI::OnBtnMenu() {
    m_menuUI->Open();
}

void BallUI::OnBtnSetting() {
    WindowMgr::instance().OpenUI(WindowAssetName::SettingUI);
}

void BallUI::OnBtnShop() {
    WindowMgr::instance().OpenUI(WindowAssetName::SkinShopUI);
}

void BallUI::OnBtnBuilding() {
    BuildingManager& buildings = BuildingManager::instance();
    if (const int id = BuildingGameData::instance().curLvID(); buildings.CanChangeBuildingSceneTo(id)) {
        // The ball game is left before the building game is entered, and only once the change is
        // known to be possible.
        BallGameMgr::instance().Exit();
        buildings.EnterBuindingGame(id, MainGameTypeDefine::e_Ball2048);
        BISDKMgr::instance().TraceEvent(BIEventType::EnterBuild, {"2048Game"});
    }
    GlobalGameData& player = GameDataMgr::instance().gameData();
    // The flag goes from 0 to 1 once, so the first-entry event is traced a single time for a save.
    if (player.tapBuildingGuide() != 0) return;
    player.setTapBuildingGuide(1);
    BISDKMgr::instance().TraceEvent(BIEventType::FirstEnterBuild, {"2048Game"});
}

void BallUI::OnBtnAutoMerge() {
    // Asked before the item count, so that no video is offered while there is nothing to merge.
    // The return after a video passes this test again.
    if (BallGamDataMgr::instance().GetAutoMergeDicBalls().empty()) {
        return TipUIMgr::instance().SetTipText(BallGlobalConfigMgr::AutoMergeFail);
    }
    if (ItemCount(BallGlobalConfigMgr::AutoMergeItemId) <= 0) return _OfferVideo("cili", &BallUI::PlayAutoMergeAd);
    if (_SpendItem(BallGlobalConfigMgr::AutoMergeItemId, BallGlobalConfigMgr::m_autoMergeBallId)) UpdateAutoMerge();
}

void BallUI::OnBtnWildBall() {
    if (ItemCount(BallGlobalConfigMgr::WildBallItemId) <= 0) return _OfferVideo("wannengqiu", &BallUI::PlayWildBallAd);
    // A refused ball leaves the count as it was, so there is neither a refresh nor a sound.
    if (!_SpendItem(BallGlobalConfigMgr::WildBallItemId, BallGlobalConfigMgr::m_wildBallId)) return;
    UpdateWildBall();
    AudioMgr::instance().PlayGameAudio(AudioAssetName::BallProp);
}

void BallUI::PlayAutoMergeAd() {
    _PlayItemAd(IronSourceSDKMgr::RewardVideo_AutoMerge, BallGlobalConfigMgr::AutoMergeItemId, 1,
                &BallUI::OnBtnAutoMerge);
}

// With the default reward of 2, a player holding none gets two, and the handler called afterwards
// spends one if a special ball can be taken, leaving one.
void BallUI::PlayWildBallAd() {
    _PlayItemAd(IronSourceSDKMgr::RewardVideo_WildBall, BallGlobalConfigMgr::WildBallItemId,
                BallGlobalConfigMgr::instance().WildBallRewardCount, &BallUI::OnBtnWildBall);
}

// A player who has paid to be rid of advertisements is asked first.
void BallUI::_OfferVideo(std::string_view icon, Step playAd) {
    AdTipUI::AskUnlessAdsAreOn(icon, [self = Ref<BallUI>(this), playAd] {
        // The answer may come after this window is gone, so the reference is tested before the
        // member pointer is called through it.
        if (self) (*self.*playAd)();
    });
}

void BallUI::_PlayItemAd(const std::string& placement, int itemId, int count, Step useItem) {
    // The callback copies its arguments, since it may run after this call has returned.
    IronSourceSDKMgr::instance().ShowRewardVideo(placement, [=, self = Ref<BallUI>(this)](bool isEarned) {
        if (!isEarned) return;
        // The reward goes into the bag before the window is tested, so an earned item is kept even
        // if the window has closed meanwhile.
        BagDataMgr::instance().AddItem(itemId, count);
        if (!self) return;
        // Refreshing before the use shows the new count even when the handler then cannot spend
        // the item.
        self->UpdateUI();
        (*self.*useItem)();
    });
}

// The item leaves the bag only after the game has agreed to take a special ball, so a refusal
// costs nothing. The count is not tested here; callers make sure that at least one is held.
bool BallUI::_SpendItem(int itemId, int ballId) {
    if (!BallGameMgr::instance().CanTakeSpecialBall()) return false;
    BallGameMgr::instance().SpawnNewBall(ballId);
    BagDataMgr::instance().RemoveItem(itemId, 1);
    return true;
}

}  // namespace yard
