/*
 * Runs the wheel's window: it shows the tickets, the waiting multiplier and the coins, and starts
 * spins. OnEnter refills the wheel and subscribes to the events that keep the three displays
 * current. A click on start draws the winner first and then turns the wheel to it; when the wheel
 * stops, OnFinishTurn takes a ticket and opens the reward window, which reads the stored winner.
 * Videos add tickets.
 */
#include "meta/wheel/WheelFortuneUIPanel.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "core/helpers/Util.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "gamedata/GameDataMgr.h"
#include "meta/wheel/WheelFortuneData.h"
#include "meta/wheel/WheelFortuneItemCtrl.h"
#include "meta/wheel/WheelFortuneMgr.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/AudioMgr.h"
#include "shell/widgets/ButtonBase.h"
#include "shell/widgets/ButtonStaticAnim.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr int kTicketsPerVideo = 5;
constexpr float kBadgeSeconds = 0.5f;

WheelFortuneData& Data() {
    return WheelFortuneData::Instance();
}

}  // namespace

void WheelFortuneUIPanel::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    // False when the opener passes no parameter.
    m_isAutoOpen = param.GetOr(0, false);
    BISDKMgr::instance().TraceEvent(BIEventType::OpenWheel, {m_isAutoOpen});

    const SceneObject& container = Util::Require(Object(), "Container");
    gBtnStart = Util::Require(container, "BtnStart");
    gBtnAds = Util::Require(container, "BtnAds");
    wheelFortuneItemCtrl = Util::Require<WheelFortuneItemCtrl>(container, "Wheel/WheelFottuneItems");
    textRaffleTicketNum = Util::Require<Text>(container, "RaffleTicket/Num");
    gMultipleTimesTicket = Util::Require(container, "MultipleTimesTicket");
    textMultipleTimesTicket = Util::Require<Text>(container, "MultipleTimesTicket/Info");
    gCoin = Util::Require(container, "top/Coin");
    textGold = Util::Require<Text>(container, "top/Coin/txtCoin");
    top = Util::Require<UIRect>(container, "top");

    ButtonBase::SetEventListener(
        *gBtnAds, *this, [this] { OnClickAds(); }, ButtonTweenType::Scale);
    ButtonBase::SetEventListener(
        Util::Require(container, "top/BtnClose"), *this, [this] { OnClickClose(); }, ButtonTweenType::Scale);
    gBtnStart->Get<Button>()->onClick.Connect(*this, &WheelFortuneUIPanel::OnClickStart);
}

void WheelFortuneUIPanel::OnFirstFrame() {
    WindowMgr::instance().FitNotch(*top);
}

// One list serves both subscribing and unsubscribing, so an event added here is also removed on
// exit.
std::array<std::pair<GlobalEvents, EventHandler>, 3> WheelFortuneUIPanel::_Listeners() {
    return {{
        {GlobalEvents::e_RaffleTicketChanged, {this, &WheelFortuneUIPanel::UpdateRaffleTicket}},
        {GlobalEvents::e_MultipleTimesTicketChanged, {this, &WheelFortuneUIPanel::UpdategMultipleTimesTicket}},
        {GlobalEvents::e_GoldIncrease, {this, &WheelFortuneUIPanel::UpdateGoldNum}},
    }};
}

void WheelFortuneUIPanel::OnEnter() {
    for (const auto& [event, handler] : _Listeners())
        GlobalEventDispatcher::instance().addEventListener(event, handler);
    // Has to come before SetPanelInfo, whose sectors show what this call places. Every opening
    // therefore brings a newly filled wheel.
    WheelFortuneMgr::Instance().RefreshWheelFortune();
    SetPanelInfo();
    BaseWindow::OnEnter();
}

void WheelFortuneUIPanel::OnExit() {
    for (const auto& [event, handler] : _Listeners()) {
        GlobalEventDispatcher::instance().removeEventListener(event, handler);
    }
    BISDKMgr::instance().TraceEvent(BIEventType::CloseWheel, {m_isAutoOpen});
    BaseWindow::OnExit();
}

void WheelFortuneUIPanel::SetPanelInfo() {
    wheelFortuneItemCtrl->SetInfo();
    UpdateRaffleTicket();
    UpdategMultipleTimesTicket();
    UpdateGoldNum();
}

void WheelFortuneUIPanel::UpdateRaffleTicket() {
    const int tickets = Data().RaffleTicket();
    textRaffleTicketNum->SetText(std::to_string(tickets));
    // Exactly one of the two holds: with tickets the start button can be pressed, without them the
    // video button is animated.
    gBtnStart->Get<Button>()->SetInteractable(tickets > 0);
    gBtnAds->Get<ButtonStaticAnim>()->SetEnable(tickets <= 0);
}

void WheelFortuneUIPanel::UpdategMultipleTimesTicket() {
    const int times = Data().MultipleTimesTicket();
    if (times > 0) {
        // Any factor other than 5 shows the picture for 3. At zero both pictures stay as they
        // were, since the whole badge is hidden.
        tipx5ImgObj->SetActive(times == Item::ItemMultipleTimesTicket::Five);
        tipx3ImgObj->SetActive(times != Item::ItemMultipleTimesTicket::Five);
    }
    // A badge that comes grows out of nothing.
    if (times != 0 && !gMultipleTimesTicket->IsActive()) gMultipleTimesTicket->SetLocalScale(0);
    gMultipleTimesTicket->SetActive(times != 0);
    // Scales from the present size, so a badge that is already showing at full size does not grow
    // again when its factor changes.
    Tweens::Scale(*gMultipleTimesTicket, Vec3(times != 0 ? 1 : 0), kBadgeSeconds);
}

void WheelFortuneUIPanel::UpdateGoldNum() {
    textGold->SetText(Util::ConverteInt2LargeNumString(GameDataMgr::instance().gameData().coin()));
}

void WheelFortuneUIPanel::OnClickStart() {
    // Besides the button's own state, this stops a click during a turn, which would otherwise
    // replace the winner halfway.
    if (wheelFortuneItemCtrl->IsTurning() || Data().RaffleTicket() <= 0) return;
    AudioMgr::instance().PlayGameAudio(AudioAssetName::UIButton);
    // While a multiplier is waiting, further multipliers are left out of the draw as long as
    // another slot can win.
    const auto* won = WheelFortuneMgr::Instance().GetWheelFortuneCfg_OneTime(Data().MultipleTimesTicket() != 0);
    if (!won) return;
    // The reward window takes its prize from here, so it must be set before the turn can end.
    Data().WheelfortuneConfigSelect = won;
    wheelFortuneItemCtrl->StartTurn(*won);
    // StartTurn never calls this itself; it is called from OnFrame, so setting it after the start
    // misses nothing.
    wheelFortuneItemCtrl->onFinishTurn = [this] { OnFinishTurn(); };
}

void WheelFortuneUIPanel::OnFinishTurn() {
    // The ticket is taken when the wheel stops, not at the click. The setter's change reaches the
    // counter through the ticket event.
    Data().setRaffleTicket(Data().RaffleTicket() - 1);
    WindowMgr::instance().OpenUI(WindowAssetName::WheelFortuneRewardPanel);
}

void WheelFortuneUIPanel::OnClickAds() {
    AudioMgr::instance().PlayGameAudio(AudioAssetName::UIButton);
    // No owner is passed and nothing of the window is captured, so the tickets are credited even
    // if the window has gone by the time the video ends.
    IronSourceSDKMgr::instance().ShowRewardVideo(IronSourceSDKMgr::RewardVideo_Morespin, [](bool isRewarded) {
        if (isRewarded) Data().setRaffleTicket(Saturate::Add(Data().RaffleTicket(), kTicketsPerVideo));
    });
}

void WheelFortuneUIPanel::OnClickClose() {
    AudioMgr::instance().PlayGameAudio(AudioAssetName::UIButton);
    // A close during a turn is ignored, because the ticket and the reward window both depend on
    // OnFinishTurn.
    if (!wheelFortuneItemCtrl->IsTurning()) Close();
}

}  // namespace yard
