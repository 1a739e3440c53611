/*
 * Runs the main screen of the building world: upgrade buttons, two advertised buffs, navigation
 * between buildings, and the beginner's guide. OnEnter chooses between the look of a finished
 * building and that of one in progress. OnFrame then refreshes buffs, upgrades and guide, but only
 * while the building is unfinished and the logic world exists. Taps mostly open windows or
 * dispatch events, and the results come back through the listeners registered in OnEnter. The flag
 * _onBuildingFinishFlag separates a building finished just now from a finished one being visited,
 * and decides which navigation buttons appear.
 */
#include "building/ui/BuildingMainUIPanel.h"

#include "building/BuildingLogicWorld.h"
#include "building/BuildingManager.h"
#include "building/data/BuildingDefine.h"
#include "building/economy/GoldEarningLvManager.h"
#include "building/economy/PlayerLvManager.h"
#include "building/economy/WorkerLevelUpChecker.h"
#include "building/save/BuildingGameData.h"
#include "building/save/BuildingGuideManager.h"
#include "building/ui/BuildingTopUI.h"
#include "building/ui/BuildingWayBack.h"
#include "building/ui/Guide4BuildingMainUI.h"
#include "core/access/InstanceGetter.h"
#include "core/helpers/Util.h"
#include "core/resources/MaterialManager.h"
#include "engine/animation/Tween.h"
#include "engine/system/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/GameValueGetter.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/hex/HexGameDataMgr.h"
#include "meta/offers/RemoveAdsUI.h"
#include "meta/wheel/WheelFortuneData.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

// These are keys for GameValueGetter::GetValue, not the seconds or levels themselves.
constexpr int kOfferOpenSecondsID = 17;
constexpr int kOfferCooldownSecondsID = 18;
constexpr int kTriggerAdsLevelID = 25;
constexpr int kPlayHintLevelID = 26;
constexpr float kGuideRecheckSeconds = 3;
constexpr float kPlayHintSeconds = 3;
// Anchored heights of the bottom bar: it rests at the first and slides in from the second.
constexpr float kBottomShown = 100;
constexpr float kBottomHidden = -100;
constexpr float kSlideSeconds = 0.3f;

using Buff = BUILDING_GLOBAL_BUFF_TYPE;

// Looked up on each call and possibly null, so a caller has to check it or run behind a check, as
// the OnFrame helpers do.
Ref<BuildingLogicWorld> World() {
    return InstanceGetter<BuildingLogicWorld>::instance();
}

void Show(const Ref<Button>& button, bool shown) {
    button->Object().SetActive(shown);
}

bool VideoReady() {
    return IronSourceSDKMgr::instance().isRewardedVideoAvailable();
}

// Steps to the next type and wraps from the last one to value 0. This relies on count being the
// enumerator after the last real type.
BuildingShortBuffType NextShortBuff(BuildingShortBuffType type) {
    return static_cast<BuildingShortBuffType>((static_cast<int>(type) + 1) %
                                              static_cast<int>(BuildingShortBuffType::count));
}

}  // namespace

// OnEnter and OnExit both walk this one list, so whatever is added is also removed. A new event
// belongs here and nowhere else.
std::vector<std::pair<GlobalEvents, EventHandler>> BuildingMainUIPanel::_Listeners() {
    using enum GlobalEvents;
    using Self = BuildingMainUIPanel;
    return {
        {e_FinishBuilding2UI, {this, &Self::OnBuildingFinished}},
        {e_OnWorkerCountLvChanged, {this, &Self::OnWorkerCountLvChanged}},
        {e_OnWorkerAttrLvChanged, {this, &Self::OnWorkerAttrLvChanged}},
        {e_OnGoldEarningLvChanged, {this, &Self::OnGoldEarningLvChanged}},
        {e_GoldIncrease, {this, &Self::OnGoldChanged}},
        {e_ShortBuffRet, {this, &Self::OnShortBuffRet}},
    };
}

void BuildingMainUIPanel::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    _triggerAdsLv = static_cast<int>(GameValueGetter::GetValue(kTriggerAdsLevelID));
    // The top bar and the guide get a pointer back to this panel, so this has to happen before
    // either is shown in OnEnter.
    topUI->buildingMainUI = this;
    guideOnBuildingMainUI->buildingMainUI = this;
    _BindButtons();
}

void BuildingMainUIPanel::_BindButtons() {
    using Self = BuildingMainUIPanel;
    const std::pair<Ref<Button>, void (Self::*)()> bindings[] = {
        {btnSelect, &Self::OnBtnSelect},
        {btnBackTo2048, &Self::OnBtnGoTo2048},
        {btnBack, &Self::OnBtnBackToBuilding},
        {btnPrv, &Self::OnBtnPrev},
        {btnNext, &Self::OnBtnNext},
        {btnNextBuilding, &Self::OnBtnNextBuilding},
        {btnHome, &Self::OnBtnBackToHome},
        {btnClickScreen, &Self::OnClickScreen},
        {btnShortBuff, &Self::OnBtnShortBuff},
        {btnLongBuff, &Self::OnBtnLongBuff},
        {btnPlay, &Self::OnClickPlayBtnNormal},
        {_workerCntBtnComp.btn, &Self::OnBtnWorkerCountLv},
        {_workerAttrBtnComp.btn, &Self::OnBtnWorkerAttrLv},
        {_goldEarningBtnComp.btn, &Self::OnBtnGoldEarningLv},
        {btnWheel, &Self::OnClickWheelBtn},
        {btnSkin, &Self::OnClickSkinBtn},
    };
    for (const auto& [button, handler] : bindings) button->onClick.Connect(*this, handler);
}

void BuildingMainUIPanel::OnEnter() {
    BaseWindow::OnEnter();
    for (const auto& [event, handler] : _Listeners())
        GlobalEventDispatcher::instance().addEventListener(event, handler);
    lastCheckSoftGuideTime = 0;
    topUI->OnShow();
    guideOnBuildingMainUI->Hide();
    BuildingManager& buildings = BuildingManager::instance();
    if (buildings.isBuildingFinished(buildings.currentBuildingID())) {
        // Entering a finished building is a visit, not a fresh finish, so the navigation offers
        // the neighbouring buildings.
        _onBuildingFinishFlag = false;
        _ApplyNavigation();
        _HideBuildingControls();
        // Has to follow _ApplyNavigation, which hides this button whenever the finish flag is
        // false.
        Show(btnNextBuilding, true);
    } else {
        _ShowUnfinishedLook();
    }
    CheckGuideFinish();
    m_guideRecheck = Delay(kGuideRecheckSeconds, [this] { CheckGuideFinish(); });
    // Asked after CheckGuideFinish, which may just have completed this step. Otherwise the side
    // groups and the play button stay hidden until _updateGuideState reaches play_start or
    // CheckGuideFinish ends the guide.
    if (!BuildingGuideManager::instance().HasGuideFinished(BuildingGuideDefine::play_start)) {
        left->Object().SetActive(false);
        right->Object().SetActive(false);
        Show(btnPlay, false);
    }
}

void BuildingMainUIPanel::_ShowUnfinishedLook() {
    Show(btnPrv, false);
    Show(btnNext, false);
    Show(btnNextBuilding, false);
    Show(btnSelect, true);
    Show(btnBack, false);
    longBuffRoot->SetActive(true);
    Show(btnShortBuff, true);
    for (const WorkerLvBtnComp* comp : {&_workerCntBtnComp, &_workerAttrBtnComp, &_goldEarningBtnComp}) {
        Show(comp->btn, true);
    }
    _UpdateWorkerCntTexts();
    _UpdateWorkerAttrTexts();
    _UpdateGoldEarningTexts();
    // The short buff starts out as on offer, with both clocks full. If no video is ready,
    // _UpdateShortBuff hides the button again on the next frame.
    _shrotBuffActive = true;
    _shrotBuffWorking = false;
    _ReloadShortBuffTimers();
    _ShowShortBuffIcon();
    // Differs from any real number of stacks, so the next _UpdateLongBuff writes its texts even
    // when there are none.
    _oldLongBuffStacks = -1;
}

// Hiding once is enough for a finished building, because OnFrame returns early there and the
// updates that could show these controls again no longer run.
void BuildingMainUIPanel::_HideBuildingControls() {
    longBuffRoot->SetActive(false);
    Show(btnShortBuff, false);
    for (const WorkerLvBtnComp* comp : {&_workerCntBtnComp, &_workerAttrBtnComp, &_goldEarningBtnComp}) {
        Show(comp->btn, false);
    }
}

void BuildingMainUIPanel::OnFirstFrame() {
    WindowMgr& windows = WindowMgr::instance();
    guideOnBuildingMainUI->FitNotch();
    for (const Ref<UIRect>& group : {top, right, left}) windows.FitNotch(*group);
    // Before this step is done the bar is left where it is, and _updateGuideState slides it in
    // when the step begins.
    if (BuildingGuideManager::instance().HasGuideFinished(BuildingGuideDefine::worker_cnt_lvUp)) {
        _SlideBottomFrom(bottom->AnchoredPosition().y);
    }
    _OpenEntryOffers();
}

void BuildingMainUIPanel::_OpenEntryOffers() {
    GameDataMgr& data = GameDataMgr::instance();
    if (data.m_isFirstEnter && data.gameData().newBuildingUser() > 1) {
        if (data.CanPlayAd()) {
            if (auto* offer = WindowMgr::instance().OpenUI<RemoveAdsUI>(WindowAssetName::RemoveAdsUI, {true})) {
                // The callback holds a reference and tests it, since the panel may be gone by the
                // time the offer calls back. The wheel waits for that callback so that the two
                // windows do not open together.
                offer->SetCallback([self = Ref<BuildingMainUIPanel>(this)] {
                    if (self) self->OpenWheelFortune();
                });
            }
        } else {
            OpenWheelFortune();
        }
    }
    // Cleared on every path, even when nothing was opened, so the offers are tried once per first
    // entry.
    data.m_isFirstEnter = false;
}

void BuildingMainUIPanel::OpenWheelFortune() {
    // Repeats the caller's condition, because the method can also be called on its own. Without a
    // raffle ticket the wheel stays shut and no opening date is recorded.
    if (GameDataMgr::instance().gameData().newBuildingUser() < 2) return;
    if (WheelFortuneData::Instance().RaffleTicket() <= 0) return;
    WindowMgr::instance().OpenUI(WindowAssetName::WheelFortuneUIPanel, {true});
    WheelFortuneData::Instance().RecordWheelFortuneOpenDate();
}

void BuildingMainUIPanel::OnExit() {
    for (const auto& [event, handler] : _Listeners()) {
        GlobalEventDispatcher::instance().removeEventListener(event, handler);
    }
    topUI->Release();
    // Dropped here and fetched again by _UpdateUpgradeLook when a button next reaches its maximum.
    _grayMat.reset();
    BaseWindow::OnExit();
}

void BuildingMainUIPanel::OnResume() {
    BaseWindow::OnResume();
    // Zero restarts the wait for the play hint, even if the hint was switched off earlier by -1.
    lastCheckSoftGuideTime = 0;
}

void BuildingMainUIPanel::OnFrame() {
    const BuildingManager& buildings = BuildingManager::instance();
    // The updates below use World() without testing it, so this check must stay in front of them.
    if (buildings.isBuildingFinished(buildings.currentBuildingID()) || !World()) return;
    _UpdateLongBuff();
    _UpdateShortBuff(Time::Delta());
    _UpdateUpgradeLook(_workerAttrBtnComp, WorkerLevelUpChecker::instance().CanWorkerAttrLvUp());
    _UpdateUpgradeLook(_workerCntBtnComp, WorkerLevelUpChecker::instance().CanWorkerCountLvUp());
    _UpdateUpgradeLook(_goldEarningBtnComp, GoldEarningLvManager::instance().CanLevelUp());
    _updateGuideState();
}

// Upgrade buttons.

void BuildingMainUIPanel::_UpdateUpgradeTexts(const WorkerLvBtnComp& comp, int level, bool isMax, int gold) {
    // At the maximum there is no next price, so 0 is shown. Both labels get the text because
    // _UpdateUpgradeLook merely switches between their roots.
    const std::string price = isMax ? "0" : Util::ConverteInt2LargeNumString(gold);
    comp.textGold->SetText(price);
    comp.textGoldGray->SetText(price);
    comp.textLv->SetText(isMax ? "MAX" : fmt::format("lvl.{0}", level));
}

void BuildingMainUIPanel::_UpdateWorkerCntTexts() {
    const int level = BuildingRecord().workerCntLv;
    _UpdateUpgradeTexts(_workerCntBtnComp, level, WorkerLevelUpChecker::instance().isMaxCntLv(level),
                        UpgradeTrack::WorkerCount().gold);
}

void BuildingMainUIPanel::_UpdateWorkerAttrTexts() {
    const int level = BuildingRecord().workerAttrLv;
    _UpdateUpgradeTexts(_workerAttrBtnComp, level, WorkerLevelUpChecker::instance().isMaxAttrLv(level),
                        UpgradeTrack::WorkerAttr().gold);
}

void BuildingMainUIPanel::_UpdateGoldEarningTexts() {
    const int level = BuildingRecord().goldEarningLv;
    _UpdateUpgradeTexts(_goldEarningBtnComp, level, GoldEarningLvManager::instance().isMaxCntLv(level),
                        UpgradeTrack::GoldEarning().gold);
}

void BuildingMainUIPanel::_UpdateUpgradeLook(const WorkerLvBtnComp& comp, CheckLevelUpState state) {
    const bool isMax = state == CheckLevelUpState::max;
    // Fetched on first need and then shared by the three buttons. Without a material manager it
    // stays null and is tried again on the next frame.
    if (isMax && !_grayMat) {
        if (const auto materials = InstanceGetter<MaterialManager>::instance()) {
            _grayMat = materials->GetMaterial(MaterialDefine::UIGray);
        }
    }
    // Only the maximum locks the button. One the player cannot afford stays pressable, because
    // that tap opens the window for more coins; the red point marks an upgrade that can be bought
    // now.
    comp.btn->SetInteractable(!isMax);
    comp.bg->SetActive(true);
    comp.bgImg->SetMaterial(isMax ? _grayMat : nullptr);
    comp.adbg->SetActive(false);
    comp.textRoot->SetActive(!isMax);
    comp.grayTextRoot->SetActive(isMax);
    comp.redPoint->SetActive(state == CheckLevelUpState::success);
}

// The shared answer to all three upgrade buttons: the state is checked at the moment of the tap,
// and buy runs only on success.
void BuildingMainUIPanel::_OnUpgradeTap(CheckLevelUpState state, void (BuildingMainUIPanel::*buy)()) {
    switch (state) {
        case CheckLevelUpState::success: return (this->*buy)();
        case CheckLevelUpState::failed: return _OpenMoreCoins();
        case CheckLevelUpState::max: return;
    }
}

void BuildingMainUIPanel::OnBtnWorkerCountLv() {
    _OnUpgradeTap(WorkerLevelUpChecker::instance().CanWorkerCountLvUp(), &BuildingMainUIPanel::_BuyWorkerCount);
}

void BuildingMainUIPanel::OnBtnWorkerAttrLv() {
    _OnUpgradeTap(WorkerLevelUpChecker::instance().CanWorkerAttrLvUp(), &BuildingMainUIPanel::_BuyWorkerAttr);
}

void BuildingMainUIPanel::OnBtnGoldEarningLv() {
    _OnUpgradeTap(GoldEarningLvManager::instance().CanLevelUp(), &BuildingMainUIPanel::_BuyGoldEarning);
}

void BuildingMainUIPanel::_BuyWorkerCount() {
    // Worker upgrades are requested by event and carried out by its listener, whereas
    // _BuyGoldEarning raises the level itself and then asks for the effect.
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_ClickBtnWorkerCountLv, true);
}

void BuildingMainUIPanel::_BuyWorkerAttr() {
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_ClickBtnWorkerAttrLv, true);
}

void BuildingMainUIPanel::_BuyGoldEarning() {
    GoldEarningLvManager::instance().LevelUp(true);
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_PlayEarningLevelUpGfx);
}

void BuildingMainUIPanel::_OpenMoreCoins() {
    const bool isPastBeginner =
        _triggerAdsLv < HexGameDataMgr::instance().ScoreLevel() || _triggerAdsLv < BallSave().level();
    WindowMgr::instance().OpenUI(isPastBeginner ? WindowAssetName::BuildingMoreCoinsPanelAds
                                                : WindowAssetName::BuildingMoreCoinsPanelEnterGame);
}

// Short buff.

void BuildingMainUIPanel::_ReloadShortBuffTimers() {
    _shortBuffCD = GameValueGetter::GetValue(kOfferCooldownSecondsID);
    _shortBuffSurive = GameValueGetter::GetValue(kOfferOpenSecondsID);
}

void BuildingMainUIPanel::_ShowShortBuffIcon() {
    const auto shown = static_cast<std::size_t>(GlobalOperater::curShortBuffType());
    // The icons are matched by position, so their order has to follow the enum's values.
    for (std::size_t i = 0; i < shortBuffIcons.size(); ++i) shortBuffIcons[i]->Object().SetActive(i == shown);
}

// Each kind of buff is tracked in a different place, so each has its own question. An unlisted
// type counts as over, which lets the cooldown begin. The world must exist.
bool BuildingMainUIPanel::_ShortBuffStillWorks() const {
    const Ref<BuildingLogicWorld> world = World();
    switch (_curWorkingBuff) {
        case BuildingShortBuffType::speedUp: return world->HasWorkerBuff(BuildingDefine::workerSpeedBuffID);
        case BuildingShortBuffType::goldenBrike: return world->buffMgr().HasBuff(Buff::e_goldBrike);
        case BuildingShortBuffType::superman: return world->ADSuperManIsHere();
        default: return false;
    }
}

// Moves the short buff through three states: working, on offer, and cooling down. While a buff
// works both clocks stand still. If the tables gave 30 seconds open and 60 of cooldown, an ignored
// offer would show for 30, vanish for 60, and return with the next type.
void BuildingMainUIPanel::_UpdateShortBuff(float dt) {
    if (_shrotBuffWorking) {
        if (_ShortBuffStillWorks()) return;
        // The buff has just run out. There is no return here, so the cooldown already starts
        // counting in this same frame.
        _shrotBuffActive = false;
        _shrotBuffWorking = false;
        _ReloadShortBuffTimers();
    }
    if (_shrotBuffActive) {
        _shortBuffSurive -= dt;
        shortBuffCountDownText->SetText(Util::GetTimeString(static_cast<int>(_shortBuffSurive)));
        if (_shortBuffSurive <= 0) {
            _shrotBuffActive = false;
            Show(btnShortBuff, false);
            _ReloadShortBuffTimers();
        } else if (VideoReady() && !btnShortBuff->Object().IsActive()) {
            Show(btnShortBuff, true);
        }
    } else {
        _shortBuffCD -= dt;
        if (_shortBuffCD <= 0) {
            _shrotBuffActive = true;
            Show(btnShortBuff, true);
            _ReloadShortBuffTimers();
            GlobalOperater::curShortBuffType() = NextShortBuff(GlobalOperater::curShortBuffType());
            _ShowShortBuffIcon();
        }
    }
    // Comes last so that it overrides the branches above: without a video the button is hidden,
    // whatever the state.
    if (!VideoReady() && btnShortBuff->Object().IsActive()) Show(btnShortBuff, false);
}

void BuildingMainUIPanel::OnShortBuffRet(const ComplexParamBase* param) {
    const auto& answer = param->As<BuildingShortBuffType, bool>();
    const BuildingShortBuffType type = answer.p1;
    const bool isSuccess = answer.p2;
    // Recorded only on success. After a failure the old value is harmless, as it is read only
    // while _shrotBuffWorking is set.
    if (isSuccess) _curWorkingBuff = type;
    GlobalOperater::curShortBuffType() = NextShortBuff(type);
    _shrotBuffWorking = isSuccess;
    Show(btnShortBuff, false);
    // Either answer ends the offer. After a failure the cooldown starts at once; after a success
    // it waits until _UpdateShortBuff sees the buff end.
    _shrotBuffActive = false;
    _ReloadShortBuffTimers();
}

void BuildingMainUIPanel::OnBtnShortBuff() {
    WindowMgr::instance().OpenUI(WindowAssetName::BuildingShortBuffPanel,
                                 {static_cast<int>(GlobalOperater::curShortBuffType())});
}

// Long buff.

void BuildingMainUIPanel::_UpdateLongBuff() {
    const BuildGlobalBuffManager& buffs = World()->buffMgr();
    const int stacks = buffs.GetBuffStacks(Buff::e_mutlipleGold);
    Show(btnLongBuff, VideoReady());
    // The description changes only with the number of stacks, while the countdown below is
    // rewritten on each frame that the buff runs.
    if (stacks != _oldLongBuffStacks) {
        _oldLongBuffStacks = stacks;
        longBuffDescText->SetText(stacks > 0 ? "add 15 mins" : "add 5 mins");
        longBuffCountDownText->SetText(Util::GetTimeString(0));
    }
    longBuffCountDownRoot->SetActive(stacks > 0);
    if (stacks > 0) {
        longBuffCountDownText->SetText(
            Util::GetTimeString(static_cast<int>(buffs.GetBuffSurive(Buff::e_mutlipleGold))));
    }
}

void BuildingMainUIPanel::OnBtnLongBuff() {
    const Ref<BuildingLogicWorld> world = World();
    if (!world) return;
    // Decides which placement is requested: the 15 minute one extends a running buff, and the 5
    // minute one starts it. This matches the button's text.
    const bool isRunning = world->buffMgr().GetBuffStacks(Buff::e_mutlipleGold) > 0;
    IronSourceSDKMgr::instance().ShowRewardVideo(isRunning ? IronSourceSDKMgr::RewardVideo_Building2Coins15min
                                                           : IronSourceSDKMgr::RewardVideo_Building2Coins5min,
                                                 [](bool isEarned) {
                                                     // The callback captures nothing and only dispatches
                                                     // an event, so it does not depend on this panel
                                                     // still being there.
                                                     if (isEarned)
                                                         GlobalEventDispatcher::instance().dispatchEvent(
                                                             GlobalEvents::e_AddBuildingGlobalBuff,
                                                             Buff::e_mutlipleGold);
                                                 });
}

// Finished building and navigation.

void BuildingMainUIPanel::OnBuildingFinished() {
    // Set before _ApplyNavigation, which reads it to pick the buttons for a fresh finish.
    _onBuildingFinishFlag = true;
    CheckGuideFinish();
    _ApplyNavigation();
    _HideBuildingControls();
}

void BuildingMainUIPanel::_ApplyNavigation() {
    const BuildingManager& buildings = BuildingManager::instance();
    const int next = buildings.GetNextIDToBuildUnSafe();
    const int current = buildings.currentBuildingID();
    // Just finished: the single way on is the next building, or the list when none is left to
    // build. Negative ids mean that there is none.
    if (_onBuildingFinishFlag) {
        Show(btnNextBuilding, next >= 0);
        Show(btnSelect, next < 0);
        Show(btnBack, false);
        Show(btnPrv, false);
        Show(btnNext, false);
    } else {
        // Visiting a finished building: the way back appears if something is still to be built,
        // and the arrows appear only where an unlocked neighbour exists.
        Show(btnBack, next >= 0);
        Show(btnSelect, false);
        Show(btnNextBuilding, false);
        Show(btnPrv, buildings.GetPrevUnLockBuildingID(current) >= 0);
        Show(btnNext, buildings.GetNextUnlockBuildingID(current) >= 0);
    }
}

void BuildingMainUIPanel::_ChangeTo(int id) {
    if (id >= 0) BuildingManager::instance().ChangeBuindingSceneTo(id);
}

void BuildingMainUIPanel::OnBtnPrev() {
    const BuildingManager& buildings = BuildingManager::instance();
    const int current = buildings.currentBuildingID();
    int id = buildings.GetNextIDToBuildUnSafe();
    // Right after a finish, the building to be built next is preferred if it lies on this side of
    // the current one. In every other case the nearest unlocked one before it is taken.
    if (!(id > 0 && _onBuildingFinishFlag && buildings.isBeforeCurID(id, current))) {
        id = buildings.GetPrevUnLockBuildingID(current);
    }
    // Cleared only after the choice above has read it, and before the scene changes.
    _onBuildingFinishFlag = false;
    _ChangeTo(id);
}

void BuildingMainUIPanel::OnBtnNext() {
    const BuildingManager& buildings = BuildingManager::instance();
    const int current = buildings.currentBuildingID();
    int id = buildings.GetNextIDToBuildUnSafe();
    // The mirror image of OnBtnPrev: the building to be built next must not lie before the current
    // one.
    if (!(id > 0 && _onBuildingFinishFlag && !buildings.isBeforeCurID(id, current))) {
        id = buildings.GetNextUnlockBuildingID(current);
    }
    _onBuildingFinishFlag = false;
    _ChangeTo(id);
}

void BuildingMainUIPanel::OnBtnNextBuilding() {
    BuildingManager& buildings = BuildingManager::instance();
    _onBuildingFinishFlag = false;
    // A building that is neither finished nor under construction is not open to the player yet.
    const int id = buildings.currentBuildingID() + 1;
    if (buildings.IsBuildingFinishOrUnderConstruction(id)) buildings.ChangeBuindingSceneTo(id);
}

void BuildingMainUIPanel::OnBtnBackToBuilding() {
    // Returns to the level held in the saved game, not to a neighbour of the one on view.
    BuildingManager::instance().ChangeBuindingSceneTo(BuildingGameData::instance().curLvID());
}

void BuildingMainUIPanel::OnBtnSelect() {
    WindowMgr::instance().OpenUI(WindowAssetName::BuildingListPanel);
}

void BuildingMainUIPanel::OnBtnGoTo2048() {
    BuildingWayBack::ToGame();
}

void BuildingMainUIPanel::OnBtnBackToHome() {
    BuildingWayBack::OpenHome();
}

// Speeds up the workers through an event; the screen_speedup step of the guide runs the same
// handler.
void BuildingMainUIPanel::OnClickScreen() {
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_AddBuffToWorker,
                                                    BuildingDefine::workerClickScreenBuffID);
}

void BuildingMainUIPanel::OnClickPlayBtnNormal() {
    if (playArrowObj->IsActive()) {
        playArrowObj->SetActive(false);
        // The player has found the button, so the hint stays off until the panel is entered or
        // resumed again.
        lastCheckSoftGuideTime = -1;
    }
    WindowMgr::instance().OpenUI(WindowAssetName::BuildingGamesPanel);
}

void BuildingMainUIPanel::OnClickWheelBtn() {
    WindowMgr::instance().OpenUI(WindowAssetName::WheelFortuneUIPanel, {false});
}

void BuildingMainUIPanel::OnClickSkinBtn() {
    WindowMgr::instance().OpenUI(WindowAssetName::SkinShopUI);
}

// The guide.

void BuildingMainUIPanel::_updateGuideState() {
    BuildingGuideManager& guide = BuildingGuideManager::instance();
    if (guide.currentActiveGuide != BuildingGuideDefine::none) return;
    using enum BuildingGuideDefine;
    if (!guide.HasGuideFinished(screen_speedup)) {
        // Waits for a worker and a placed element, so that the tap has something visible to speed
        // up.
        if (World()->GetWorkersCount() >= 1 && BuildingGameData::instance().curProgress() >= 1) {
            guideOnBuildingMainUI->ActiveGuide(screen_speedup);
        }
    } else if (!guide.HasGuideFinished(playerlvUp)) {
        if (PlayerLvManager::instance().curPlayerLv() != 1) {
            // A player who is no longer at level 1 has nothing to learn here, so the step is
            // finished without being shown.
            guide.FinishGuide(playerlvUp);
        } else if (PlayerLvManager::instance().CanLevelUp()) {
            guideOnBuildingMainUI->ActiveGuide(playerlvUp);
        }
    } else if (!guide.HasGuideFinished(worker_cnt_lvUp)) {
        guideOnBuildingMainUI->ActiveGuide(worker_cnt_lvUp);
        // The bar enters from below just as its first button is explained.
        _SlideBottomFrom(kBottomHidden);
    } else if (!guide.HasGuideFinished(play_start)) {
        guideOnBuildingMainUI->ActiveGuide(play_start);
        left->Object().SetActive(true);
        right->Object().SetActive(true);
        Show(btnPlay, true);
    } else {
        _UpdatePlayHint();
    }
}

// The field lastCheckSoftGuideTime has three meanings: 0 for a wait not yet begun, -1 for a hint
// switched off, and otherwise the time the wait began.
void BuildingMainUIPanel::_UpdatePlayHint() {
    if (lastCheckSoftGuideTime == -1) return;
    if (lastCheckSoftGuideTime == 0) lastCheckSoftGuideTime = Time::Now();
    const float beginnerLevel = GameValueGetter::GetValue(kPlayHintLevelID);
    // Both games must be at or under the limit. With a limit of 5, levels 5 and 5 still count as a
    // beginner, while 5 and 6 do not.
    const bool isBeginner = beginnerLevel >= static_cast<float>(HexGameDataMgr::instance().MaxGameLevel()) &&
                            beginnerLevel >= static_cast<float>(BallSave().bestUnlockBallCfgId());
    if (isBeginner && !playArrowObj->IsActive() && Time::Now() - lastCheckSoftGuideTime > kPlayHintSeconds) {
        playArrowObj->SetActive(true);
        lastCheckSoftGuideTime = -1;
    }
}

void BuildingMainUIPanel::_SlideBottomFrom(float height) {
    UIRect& rect = *bottom;
    // A slide still running would go on writing the position and fight the new one.
    Tweens::KillAll(rect);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, height});
    Tweens::To(rect, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition,
               Vec2(rect.AnchoredPosition().x, kBottomShown), kSlideSeconds);
}

// Runs the handler of the real button for the step, reports it, and then marks the step finished.
// That happens even if the handler could not buy anything, for instance when it opened the window
// for more coins.
void BuildingMainUIPanel::OnClickGuide(BuildingGuideDefine step) {
    using enum BuildingGuideDefine;
    BISDKMgr& analytics = BISDKMgr::instance();
    switch (step) {
        case screen_speedup:
            OnClickScreen();
            analytics.TraceEvent(BIEventType::Guide_ClickSpeedUp);
            break;
        case playerlvUp:
            topUI->OnBtnLevelup();
            analytics.TraceEvent(BIEventType::Guide_ClickLevelUp);
            break;
        case worker_cnt_lvUp:
            OnBtnWorkerCountLv();
            analytics.TraceEvent(BIEventType::Guide_ClickWorkerUp);
            break;
        case play_start:
            // Delayed so that the step is recorded as finished below before the panel leaves for
            // the game.
            Delay(0.1f, [this] { OnClickPlayBtnGuide(); });
            analytics.TraceEvent(BIEventType::Guide_ClickPlay);
            break;
        // An unknown step returns here and is not marked as finished.
        default: return;
    }
    BuildingGuideManager::instance().FinishGuide(step);
}

void BuildingMainUIPanel::OnClickPlayBtnGuide() {
    BISDKMgr::instance().TraceEvent(BIEventType::Guide_Over);
    BuildingWayBack::ToGame();
}

void BuildingMainUIPanel::CheckGuideFinish() {
    const BuildingManager& buildings = BuildingManager::instance();
    const int current = buildings.currentBuildingID();
    // The guide belongs to the first building. With id 1 unfinished it goes on; with id 1
    // finished, or with id 2 in any state, all its steps are closed.
    if (!buildings.isBuildingFinished(current) && current <= 1) return;
    BuildingGuideManager& guide = BuildingGuideManager::instance();
    using enum BuildingGuideDefine;
    for (const BuildingGuideDefine step : {playerlvUp, screen_speedup, worker_cnt_lvUp, play_start}) {
        if (!guide.HasGuideFinished(step)) guide.FinishGuide(step);
    }
    Show(btnPlay, true);
    // Every group of controls, or a building finished during the guide would leave the player stranded.
    left->Object().SetActive(true);
    right->Object().SetActive(true);
    // A bar already in place is left alone, so that repeated calls do not restart the slide.
    if (bottom->AnchoredPosition().y < kBottomShown) _SlideBottomFrom(bottom->AnchoredPosition().y);
    // The player level step is the exception and remains on display; any other active step is
    // hidden.
    if (guide.currentActiveGuide != none && guide.currentActiveGuide != playerlvUp) guideOnBuildingMainUI->Hide();
}

}  // namespace yard
