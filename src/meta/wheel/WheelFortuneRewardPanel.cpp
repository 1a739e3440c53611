/*
 * Shows the prize that the wheel window stored in WheelFortuneData, reveals it in timed stages and
 * pays it out. OnEnter hides the buttons and starts the stages, which end by showing them again. A
 * plain prize is claimed by either the claim or the close button, while a multiplier has to be
 * earned with a video and is otherwise given up. Each route to payment ends in _Pay, which works
 * once per window; OnExit calls it too, for a prize still owed.
 */
#include "meta/wheel/WheelFortuneRewardPanel.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "core/helpers/Util.h"
#include "core/timing/SimpleTimer.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "meta/wheel/WheelFortuneData.h"
#include "meta/wheel/WheelFortuneUIPanel.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/AudioMgr.h"
#include "shell/effects/GoldParticleSystem.h"
#include "shell/tweens/GlideTweenBase.h"
#include "shell/widgets/ButtonBase.h"
#include "shell/widgets/TextNumberEffect.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr float kFirstStageSeconds = 0.6f;
constexpr float kStageSeconds = 0.8f;
constexpr float kDeclineDelay = 2;

int PendingMultiplier() {
    return WheelFortuneData::Instance().MultipleTimesTicket();
}

bool IsGold(const Item::ComItem& reward) {
    return reward.m_Type == Item::Currency && reward.m_Id == Item::ItemCurrency::Gold;
}

}  // namespace

void WheelFortuneRewardPanel::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    // Kept off until a video has been rewarded, when OnSuccessVideoAds switches it on to play the
    // closing animation.
    windowAni->SetEnabled(false);
    const SceneObject& container = Util::Require(Object(), "Container");
    imageItemIcon = Util::Require<Image>(container, "WheelFortuneItem/Icon");
    textItemInfo = Util::Require<Text>(container, "WheelFortuneItem/Info");
    textItemIntr = Util::Require<Text>(container, "WheelFortuneItem/Intr");
    gMultipleTimesTicket = Util::Require(container, "MultipleTimesTicket");
    textMultipleTimesTicket = Util::Require<Text>(container, "MultipleTimesTicket/Info");
    gAreaBtn = Util::Require(container, "AreaBtn");
    textBtnAd = Util::Require<Text>(container, "AreaBtn/BtnAds/BtnIcon/BtnInfo");
    goldGfx = Util::Require<GoldParticleSystem>(container, "GoldGfx/effect_gold_flyIn");

    // Ties a button to a member handler, with the click sound played first, and returns the
    // button's object so that it can be shown or hidden later.
    const auto bind = [&](std::string_view path, void (WheelFortuneRewardPanel::*handler)()) -> SceneObject& {
        const auto onClick = [this, handler] {
            AudioMgr::instance().PlayGameAudio(AudioAssetName::UIButton);
            (this->*handler)();
        };
        return ButtonBase::SetEventListener(Util::Require(container, path), *this, onClick, ButtonTweenType::Scale)
            ->Object();
    };
    gBtnClaim = bind("AreaBtn/BtnClaim", &WheelFortuneRewardPanel::OnClickClaim);
    gBtnAds = bind("AreaBtn/BtnAds", &WheelFortuneRewardPanel::OnClickAds);
    gBtnNoAds = bind("AreaBtn/BtnNoAds", &WheelFortuneRewardPanel::OnClickClose);
    gBtnClose = bind("top/BtnClose", &WheelFortuneRewardPanel::OnClickClose);
}

void WheelFortuneRewardPanel::OnFirstFrame() {
    WindowMgr::instance().FitNotch(Util::Require<UIRect>(Object(), "Container/top"));
}

void WheelFortuneRewardPanel::OnEnter() {
    BaseWindow::OnEnter();
    SetActiveMask(false);
    for (const auto& part : {gMultipleTimesTicket, gAreaBtn, gBtnClose}) GlideTweenTools::SetActive(part, false, false);
    // The stages read m_reward, which SetPanelInfo fills below, well before this delay has run
    // out.
    SimpleTimer::Instance().StartTiming(*this, kFirstStageSeconds, [this] { Appear_01_MultipleTimesTicket(); });
    SetPanelInfo();
}

void WheelFortuneRewardPanel::OnExit() {
    // The ticket is spent, so the prize is owed even when something else closes the window.
    if (!_IsMultiplier() || m_hasWatchedVideo) _Pay();
    m_icon.Recycle();
    BaseWindow::OnExit();
}

void WheelFortuneRewardPanel::SetPanelInfo() {
    const WheelFortuneMgr& wheel = WheelFortuneMgr::Instance();
    const WheelfortuneConfig* won = WheelFortuneData::Instance().WheelfortuneConfigSelect;
    const WheelfortuneitemConfig* item = wheel.GetWheelfortuneitem(won);
    if (!item) return;
    // An item that was found guarantees a value here, so the optional needs no check.
    m_reward = *wheel.GetComItem(won, Saturate::ToInt(GetLvGoldNum()));
    m_icon.Show(*imageItemIcon, item->itemIcon);
    // A multiplier has no count of its own to show: its name says what it does.
    textItemInfo->SetText(_IsMultiplier() ? "" : "+" + Util::ConverteInt2LargeNumString(m_reward.m_Num));
    textItemIntr->SetText(item->name);
    UpdateBtnStatus();
}

void WheelFortuneRewardPanel::UpdateBtnStatus() {
    gBtnClaim->SetActive(!_IsMultiplier());
    gBtnAds->SetActive(_IsMultiplier());
    gBtnNoAds->SetActive(false);
    // The id of a multiplier is its factor: an m_Id of 3 reads "X3", and _Pay stores that same
    // number.
    textBtnAd->SetText(_IsMultiplier() ? fmt::format("X{}", m_reward.m_Id) : "");
    // The button for declining comes two seconds after the one for the video.
    if (_IsMultiplier()) Delay(kDeclineDelay, [this] { ShowBtnNoAds(); });
}

void WheelFortuneRewardPanel::Appear_01_MultipleTimesTicket() {
    // With no multiplier waiting, the badge and the recount are skipped and the buttons appear at
    // once.
    if (PendingMultiplier() == 0) return Appear_03_BtnClaim();
    textMultipleTimesTicket->SetText(fmt::format("X{}", PendingMultiplier()));
    GlideTweenTools::SetActive(gMultipleTimesTicket, true, true);
    SimpleTimer::Instance().StartTiming(*this, kStageSeconds, [this] { Appear_02_Text(); });
}

void WheelFortuneRewardPanel::Appear_02_Text() {
    // A prize that is itself a multiplier is not multiplied, so it shows no number.
    if (_IsMultiplier()) {
        textItemInfo->SetText("");
    } else if (auto* counter = textItemInfo->Object().Get<TextNumberEffect>()) {
        counter->SetFormat("+{0}");
        // The effect receives the plain and the multiplied count: a prize of 50 under a waiting 3
        // goes from 50 to 150.
        counter->SetText(m_reward.m_Num, _MultipliedCount());
    } else {
        textItemInfo->SetText(fmt::format("+{}", _MultipliedCount()));
    }
    SimpleTimer::Instance().StartTiming(*this, kStageSeconds, [this] { Appear_03_BtnClaim(); });
}

void WheelFortuneRewardPanel::Appear_03_BtnClaim() {
    GlideTweenTools::SetActive(gAreaBtn, true, true);
    GlideTweenTools::SetActive(gBtnClose, true, true);
}

void WheelFortuneRewardPanel::OnClickClaim() {
    ReceiveAward();
}

void WheelFortuneRewardPanel::OnClickClose() {
    // Closing a plain prize claims it, coin effect included; closing a multiplier gives it up.
    _IsMultiplier() ? To_ClosePanel() : ReceiveAward();
}

void WheelFortuneRewardPanel::OnClickAds() {
    IronSourceSDKMgr::instance().ShowRewardVideo(IronSourceSDKMgr::RewardVideo_Claimspinreward, *this,
                                                 [this](bool isRewarded) {
                                                     if (isRewarded) OnSuccessVideoAds();
                                                 });
}

void WheelFortuneRewardPanel::OnSuccessVideoAds() {
    // Set before the animation starts. ReceiveAward only comes with the animation's final event,
    // and if the window goes away earlier, this flag lets OnExit pay.
    m_hasWatchedVideo = true;
    SetActiveMask(true);
    windowAni->SetEnabled(true);
    windowAni->Play("wheelFortuneAni_Close");
}

int WheelFortuneRewardPanel::_MultipliedCount() const {
    // No waiting multiplier is stored as 0, which has to count as 1 here or the prize would
    // vanish.
    return Saturate::Multiply(m_reward.m_Num, std::max(PendingMultiplier(), 1));
}

void WheelFortuneRewardPanel::ReceiveAward() {
    // Read before _Pay, which resets the waiting multiplier to 0. Afterwards a prize of 50 under a
    // 3 would come out as 50 instead of 150.
    const int count = _MultipliedCount();
    // A second click, or one during the coin effect, stops here and so cannot restart the effect
    // or close the window early.
    if (!_Pay()) return;
    if (!IsGold(m_reward)) return To_ClosePanel();
    SetActiveMask(true);
    Do_GoldGfx(count);
}

bool WheelFortuneRewardPanel::_Pay() {
    // Marked as paid before anything is handed out, so a call that arrives during the payment is
    // turned away as well.
    if (std::exchange(m_isPaid, true)) return false;
    WheelFortuneData& data = WheelFortuneData::Instance();
    // A multiplier is stored for a later spin. The other branches use up the waiting one, and
    // reset it only after _MultipliedCount has been read.
    if (_IsMultiplier()) {
        data.setMultipleTimesTicket(m_reward.m_Id);
    } else if (m_reward.m_Type == Item::SkillItem) {
        BagDataMgr::instance().AddItem(m_reward.m_Id, _MultipliedCount());
        data.setMultipleTimesTicket(0);
    } else if (IsGold(m_reward)) {
        GameDataMgr::instance().gameData().AddCoin(_MultipliedCount());
        // Makes the wheel window, which listens for this event, redraw its coin total.
        GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_GoldIncrease);
        data.setMultipleTimesTicket(0);
    }
    return true;
}

void WheelFortuneRewardPanel::Do_GoldGfx(int realItemNum) {
    const auto* wheel = FindComponent<WheelFortuneUIPanel>();
    // Without the wheel window the coins have no counter to fly to. They are already paid, so only
    // the effect is lost.
    if (!wheel) return To_ClosePanel();
    goldGfx->Object().SetActive(true);
    goldGfx->SetParticleSystem(&imageItemIcon->Object(), Util::Require(*wheel->gCoin, "imgCoin"), realItemNum);
    // The window stays open until the effect reports its end; OnFinishGoldGfx then closes it.
    goldGfx->onFinish = [this] { OnFinishGoldGfx(); };
}

void WheelFortuneRewardPanel::OnFinishGoldGfx() {
    goldGfx->Object().SetActive(false);
    To_ClosePanel();
}

void WheelFortuneRewardPanel::SetActiveMask(bool isActive) {
    Util::Require(Object(), "BgMask").SetActive(isActive);
}

}  // namespace yard
