/*
 * Drives the billiards screen: it shows the caster's level, score and ball counts, and turns
 * touches and buttons into changes of the running game. Init places the movable parts and fills in
 * the texts; OnFirstFrame then wires the events, the buttons and the touch zone. A drag turns the
 * launcher, while a tap only moves the state from WaitShoot to Shoot and leaves the shot itself to
 * the manager. The special-ball buttons put a held ball on the launcher or offer a video that pays
 * for more.
 */
#include "games/billiards/ui/BilliardsBallUI.h"

#include <charconv>

#include "building/BuildingManager.h"
#include "building/save/BuildingGameData.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "core/helpers/Util.h"
#include "core/helpers/Utility.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/PlayerLevel.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "gamedata/tables/ValueId.h"
#include "games/billiards/BilliardConfig.h"
#include "games/billiards/BilliardsCaster.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/billiards/ui/BilliardsTouchZone.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/app/GameMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr float kTopAway = 600;
constexpr float kBottomAway = -900;
constexpr float kSlideSeconds = 1;
constexpr Vec3 kTallScreenCamera{0, 20, -7};
constexpr float kShotCounterShift = 80;
constexpr float kMaxYaw = 180;
constexpr char kDragRatioKey[] = "101";

BilliardsCaster& Caster() {
    return BilliardsCaster::Prepare();
}

void ShowCount(int count, Text& counter, SceneObject& videoBadge) {
    // At zero or below the video badge takes the counter's place, so one of the two shows at a
    // time.
    counter.Object().SetActive(count > 0);
    videoBadge.SetActive(count <= 0);
    if (count > 0) counter.SetText("x" + std::to_string(count));
}

void Slide(SceneObject& panel, float y) {
    // A slide still under way is stopped first, or two tweens would pull the panel towards
    // different heights.
    Tweens::KillAll(panel);
    Tweens::LocalMove(panel, kUp * y, kSlideSeconds);
}

/// What a video paid must not hang on the next shot's coming to rest.
void KeepVideoReward() {
    if (BilliardsMgr* game = BilliardsMgr::Running()) game->SaveBallsPos();
}

bool IsWaitingToShoot() {
    const BilliardsMgr* game = BilliardsMgr::Running();
    return game && game->billiardsState == BilliardsState::WaitShoot;
}

}  // namespace

void BilliardsBallUI::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    BISDKMgr::instance().TraceEvent(BIEventType::PoolEnter);
    dragRatio = BilliardConfig::dragRatio;
    // Comes before PlaceShotCounter, because it may move the camera through which the launcher's
    // place on the screen is worked out.
    FitScreen();
    PlaceShotCounter();
    UpdateUI();
    WindowMgr::instance().OpenUI(WindowAssetName::GuideUI);
}

void BilliardsBallUI::OnFirstFrame() {
    GlobalEventDispatcher& bus = GlobalEventDispatcher::instance();
    bus.addEventListener(GlobalEvents::e_UpdateBilliardsBallUI, {this, &BilliardsBallUI::UpdateUI});
    bus.addEventListener(GlobalEvents::e_HideBilliardsUI, {this, &BilliardsBallUI::HideUI});
    m_btnSetting->onClick.Connect(*this, &BilliardsBallUI::OnBtnSetting);
    m_btnHome->onClick.Connect(*this, &BilliardsBallUI::OnBtnHome);
    m_btnBuilding->onClick.Connect(*this, &BilliardsBallUI::OnBtnBuilding);
    m_btnIronBall->onClick.Connect(*this, &BilliardsBallUI::OnBtnBombBall);
    m_btnWildBall->onClick.Connect(*this, &BilliardsBallUI::OnBtnAllRoundBall);
    ipf->onEndEdit.Connect(*this, &BilliardsBallUI::ChangeValue);
    zone->onDrag = [this](const PointerEvent& event) { OnDragZone(event); };
    zone->onClick = [this](const PointerEvent& event) { OnClickZone(event); };
    // The launcher may have been placed since `Init`.
    PlaceShotCounter();
}

void BilliardsBallUI::OnDestroy() {
    GlobalEventDispatcher& bus = GlobalEventDispatcher::instance();
    // Each name and method pair has to match one added in OnFirstFrame, so a listener added there
    // needs its removal here.
    bus.removeEventListener(GlobalEvents::e_UpdateBilliardsBallUI, {this, &BilliardsBallUI::UpdateUI});
    bus.removeEventListener(GlobalEvents::e_HideBilliardsUI, {this, &BilliardsBallUI::HideUI});
}

void BilliardsBallUI::FitScreen() {
    Camera* camera = Camera::Main();
    // A screen of 1080 by 2400 passes, one of 1080 by 1920 does not. The lower bound of 1 keeps a
    // width of 0 from being divided by.
    if (camera && Screen::Height() / std::max(Screen::Width(), 1) >= 2) camera->Object().SetPosition(kTallScreenCamera);
    // Follows the camera move, since the table is measured through the camera.
    _PlaceTools();
}

// The bomb and wild-ball buttons stand in the middle of the room beneath the table, as they do on the screen of the
// design, rather than low in its corners where a screen leaves more room there.
void BilliardsBallUI::_PlaceTools() {
    const BilliardsMgr* game = BilliardsMgr::Running();
    const Camera* camera = Camera::Main();
    if (!game || !camera || !game->ballsTrans->Parent()) return;
    const std::optional<Bounds> table = WorldBoundsOf(*game->ballsTrans->Parent());
    if (!table) return;
    // The lower edge of the table on the screen, which is also the height of the free room beneath
    // it.
    const float roomTop = camera->ScreenRectOf(*table).min.y;
    for (Button* tool : {m_btnIronBall.Get(), m_btnWildBall.Get()}) {
        UIRect& rect = tool->GetRect();
        const UIRect& area = *tool->Object().Parent()->Get<UIRect>();
        // Both heights are converted to the parent's space before they are subtracted, so the rise
        // is in the units of the anchored position. With the table's edge at 600 the goal is 300,
        // and a button centred at 180 has 120 screen pixels to rise.
        const float rise = area.ScreenToLocal({0, roomTop / 2}).y - area.ScreenToLocal(rect.ScreenCenter()).y;
        // Buttons are only ever raised; one already at or above the middle stays where it is.
        if (rise > 0) rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, rise));
    }
}

void BilliardsBallUI::PlaceShotCounter() {
    const BilliardsMgr* game = BilliardsMgr::Running();
    const Camera* camera = Camera::Main();
    const auto* area = shootCountTx->Object().Parent() ? shootCountTx->Object().Parent()->Get<UIRect>() : nullptr;
    if (!game || !camera || !area) return;
    const Vec2 screen = camera->WorldToScreen(game->launchTrans->Position());
    // The sideways shift is added after the conversion, so it counts in the parent's units and not
    // in screen pixels.
    shootCountTx->GetRect().SetAnchoredPosition(area->ScreenToLocal(screen) + Vec2(kShotCounterShift, 0));
}

void BilliardsBallUI::UpdateUI() {
    const BilliardsCaster& caster = Caster();
    m_txtCoin->SetText(Util::ConverteInt2LargeNumString(GameDataMgr::instance().gameData().coin()));
    m_txtCurLevel->SetText(std::to_string(caster.curLv));
    m_txtNextLevel->SetText(std::to_string(PlayerLevel::After(caster.curLv)));
    m_txtScore->SetText(Utility::ConvertIntToString(caster.curScore));
    // The running score shows as the best as soon as it passes the stored one: 500 stored and 620
    // now gives 620.
    m_txtBestScore->SetText(std::to_string(std::max(caster.maxScore, caster.curScore)));
    shootCountTx->SetText("x" + std::to_string(caster.ShootCount()));
    const BilliardsplayerlevelConfig* level = caster.GetCurLvConfig();
    // The bar fills by the share of the level's need, so 30 of 120 gives 0.25. A missing level or
    // a need of 0 leaves it empty instead of dividing by zero.
    m_imgExp->SetFillAmount(level && level->exp > 0 ? caster.curExp / static_cast<float>(level->exp) : 0);
    ShowCount(caster.BombCount(), *m_txtIronBallCnt, *m_ironBallWatchVideo);
    ShowCount(caster.AllRoundCount(), *m_txtWildBallCnt, *m_wildBallWatchVideo);
}

void BilliardsBallUI::HideUI(const ComplexParamBase* bag) {
    // An event without a bag counts as a request to show the panels.
    const bool isHidden = bag && bag->As<bool>().p1;
    if (BilliardsMgr* game = BilliardsMgr::Running()) game->arrowObj->SetActive(!isHidden);
    Slide(*topObj, isHidden ? kTopAway : 0);
    Slide(*bottomObj, isHidden ? kBottomAway : 0);
}

void BilliardsBallUI::OnDragZone(const PointerEvent& event) {
    BilliardsMgr* game = BilliardsMgr::Running();
    if (!game) return;
    SceneObject& launcher = *game->launchTrans;
    Vec3 euler = launcher.LocalEuler();
    // A larger ratio turns the launcher more slowly. At a yaw of 170, a drag of 100 with a ratio
    // of 5 would reach 190 and is held at 180.
    euler.y = std::clamp(euler.y + event.delta.x / dragRatio, 0.0f, kMaxYaw);
    launcher.SetLocalEuler(euler);
}

void BilliardsBallUI::OnClickZone(const PointerEvent&) {
    // The check has already found a running game, so the pointer is not null here.
    if (IsWaitingToShoot()) BilliardsMgr::Running()->billiardsState = BilliardsState::Shoot;
}

void BilliardsBallUI::OnBtnBombBall() {
    if (!IsWaitingToShoot()) return;
    if (Caster().BombCount() > 0) {
        BISDKMgr::instance().TraceEvent(BIEventType::PoolBoom);
        return BilliardsMgr::Running()->InitLaunchBall(BilliardConfig::bombBallId);
    }
    IronSourceSDKMgr::instance().ShowRewardVideo(IronSourceSDKMgr::RewardVideo_bombBall, *this, [this](bool isEarned) {
        if (!isEarned) return;
        BilliardsCaster& caster = Caster();
        caster.SetBombCount(
            Saturate::Add(caster.BombCount(), GameValueGetter::RequireInt(ValueId::kBombBallsPerVideo)));
        // Runs the handler again with the raised count, which puts the ball on the launcher. If
        // the game no longer waits for a shot, it returns at once and the paid balls stay in the
        // count.
        OnBtnBombBall();
        // Comes last, so that the record is written after both the count and the launcher have
        // changed.
        KeepVideoReward();
    });
}

void BilliardsBallUI::OnBtnAllRoundBall() {
    if (!IsWaitingToShoot()) return;
    BISDKMgr::instance().TraceEvent(BIEventType::PoolWild);
    if (Caster().AllRoundCount() > 0) return BilliardsMgr::Running()->InitLaunchBall(BilliardConfig::wildBallId);
    IronSourceSDKMgr::instance().ShowRewardVideo(
        IronSourceSDKMgr::RewardVideo_allRoundBall, *this, [this](bool isEarned) {
            if (!isEarned) return;
            BilliardsCaster& caster = Caster();
            caster.SetAllRoundCount(
                Saturate::Add(caster.AllRoundCount(), GameValueGetter::RequireInt(ValueId::kWildBallsPerVideo)));
            OnBtnAllRoundBall();
            // Saved after the launcher's change, in the same order as for the bomb.
            KeepVideoReward();
        });
}

void BilliardsBallUI::OnBtnSetting() {
    WindowMgr::instance().OpenUI(WindowAssetName::SettingUI);
}

// The home and the building button both lead to the building world, whose way back returns here.
void BilliardsBallUI::OnBtnHome() {
    _LeaveForBuilding();
}

void BilliardsBallUI::OnBtnBuilding() {
    if (_LeaveForBuilding()) BISDKMgr::instance().TraceEvent(BIEventType::EnterBuild, {"Billiards"});
    GlobalGameData& shared = GameDataMgr::instance().gameData();
    // The flag goes from 0 to 1 at the first tap, so later taps do not send the first-visit event
    // again.
    if (shared.tapBuildingGuide() == 0) {
        shared.setTapBuildingGuide(1);
        BISDKMgr::instance().TraceEvent(BIEventType::FirstEnterBuild, {"Billiards"});
    }
}

bool BilliardsBallUI::_LeaveForBuilding() {
    BilliardsMgr* game = BilliardsMgr::Running();
    if (!game) return false;
    // Saved before the check, so the record is up to date even when the change of scene is
    // refused.
    game->SaveBallsPos();
    const int id = BuildingGameData::instance().curLvID();
    if (!BuildingManager::instance().CanChangeBuildingSceneTo(id)) return false;
    // Only once the change is certain to be allowed, because this gives back the scene's gravity
    // and a refused change must leave the game playable.
    game->ExitBilliards();
    BuildingManager::instance().EnterBuindingGame(id, MainGameTypeDefine::e_Billiard);
    return true;
}

void BilliardsBallUI::ChangeValue(const std::string& text) {
    const std::size_t space = text.find(' ');
    // Exactly one space is accepted: "101 20" goes on, while "101" and "101 2 0" return here with
    // the text left in the field.
    if (space == std::string::npos || text.find(' ', space + 1) != std::string::npos) return;
    const std::string_view key(text.data(), space);
    const std::string_view value = std::string_view(text).substr(space + 1);
    int ratio = 0;
    // Parsing stops at the first character that does not belong to the number, so the comparison
    // with the end turns down "20x"; an empty or too large value is caught by the error code.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), ratio);
    // A ratio of 0 or less would turn the launcher by a division by zero or backwards.
    if (key == kDragRatioKey && error == std::errc() && end == value.data() + value.size() && ratio > 0) {
        dragRatio = static_cast<float>(ratio);
    }
    // Reached for an unknown key or a refused ratio too, so an emptied field does not mean that
    // the value was taken.
    ipf->SetText("");
}

}  // namespace yard
