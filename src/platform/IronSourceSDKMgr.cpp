/*
 * Shows rewarded videos and interstitials, and gives the caller one yes or no when they are over.
 * The network's reports arrive in _OnReport, which picks a handler from a table. For a video,
 * three flags record whether it opened, ended and earned its reward, because the end and the
 * reward can come in either order. Whichever completes the pair answers the caller, and a short
 * timer answers when no reward follows. Sound is off while an advertisement shows and is restored
 * with the answer.
 */
#include "platform/IronSourceSDKMgr.h"

#include <utility>

#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "gamedata/GameDataMgr.h"
#include "platform/BISDKMgr.h"
#include "platform/Plugins.h"
#include "shell/AudioMgr.h"
#include "shell/widgets/TipUIMgr.h"

namespace yard {
namespace {

/// A network may report the reward a moment after the close.
constexpr float kLateRewardSeconds = 1;

AdNetwork& Network() {
    return *Service<Plugins>().adNetwork;
}

void ShowWithSoundOff(AdUnit unit, const std::string& placement, BIEventType startEvent) {
    Network().Show(unit, placement);
    BISDKMgr::instance().TraceEvent(startEvent, {placement});
    AudioMgr::instance().SetAudioEnable(false);
}

void RestoreSound() {
    AudioMgr::instance().SetAudioEnable(GameDataMgr::instance().CanPlayVoice());
}

/// The slot is emptied and the sound is back first, because the callback may ask for the next advertisement.
void Answer(IronSourceSDKMgr::Callback& slot, bool result) {
    const auto callback = std::exchange(slot, nullptr);
    RestoreSound();
    if (callback) callback(result);
}

// Drops the answer when the owner no longer exists, so a callback may capture its window. The
// wrapper itself is never empty, even around an empty callback, so the code that stores it treats
// it as a waiting caller.
IronSourceSDKMgr::Callback WhileAlive(const Tracked& owner, IronSourceSDKMgr::Callback callback) {
    return [life = owner.Life(), callback = std::move(callback)](bool result) {
        if (callback && life.IsAlive()) callback(result);
    };
}

using Handler = void (IronSourceSDKMgr::*)();

/// In the order of `AdReport`.
constexpr Handler kHandlers[] = {
    &IronSourceSDKMgr::RewardedVideoAdOpenedEvent,
    &IronSourceSDKMgr::RewardedVideoAdClosedEvent,
    &IronSourceSDKMgr::RewardedVideoAvailabilityChangedEvent,
    &IronSourceSDKMgr::RewardedVideoAdStartedEvent,
    &IronSourceSDKMgr::RewardedVideoAdEndedEvent,
    &IronSourceSDKMgr::RewardedVideoAdRewardedEvent,
    &IronSourceSDKMgr::RewardedVideoAdShowFailedEvent,
    &IronSourceSDKMgr::InterstitialAdReadyEvent,
    &IronSourceSDKMgr::InterstitialAdLoadFailedEvent,
    &IronSourceSDKMgr::InterstitialAdShowSucceededEvent,
    &IronSourceSDKMgr::InterstitialAdShowFailedEvent,
    &IronSourceSDKMgr::InterstitialAdClickedEvent,
    &IronSourceSDKMgr::InterstitialAdOpenedEvent,
    &IronSourceSDKMgr::InterstitialAdClosedEvent,
};
// Stops the build when a report is added at the end without a handler. It checks only the number,
// so the order has to be kept by hand.
static_assert(std::size(kHandlers) == static_cast<std::size_t>(AdReport::InterstitialClosed) + 1);

}  // namespace

std::string IronSourceSDKMgr::App_Key() {
    return Settings::Get("adAppKey");
}

void IronSourceSDKMgr::Init() {
    AdNetwork& network = Network();
    network.Init(App_Key(), {AdUnit::RewardedVideo, AdUnit::Interstitial});
    network.ValidateIntegration();
    network.SetConsent(true);
    network.TrackNetworkState(true);
    network.LoadInterstitial();
    network.SetAdaptersDebug(true);
    m_rewardVideoSuc = false;
}

bool IronSourceSDKMgr::isRewardedVideoAvailable() const {
    return Network().IsReady(AdUnit::RewardedVideo);
}

void IronSourceSDKMgr::ShowRewardVideo(const std::string& placement, Callback callback) {
    // A caller still waiting hears what it has earned so far, so that a network that never answers cannot keep
    // every later video from showing.
    if (m_rewardVideoCallback) _FinishVideo(m_rewardVideoSuc);
    // Cleared only after the earlier caller has been answered, since that answer is read from this
    // flag.
    m_rewardVideoSuc = false;
    m_endvideoSuc = false;
    m_hasVideoOpened = false;

    if (isRewardedVideoAvailable()) {
        // Stored before the video is shown, so that a report arriving during the call already
        // finds its caller.
        m_rewardVideoCallback = std::move(callback);
        m_rewardVideoPlacement = placement;
        ShowWithSoundOff(AdUnit::RewardedVideo, placement, BIEventType::RewardVideoStart);
    } else if (callback) {
        // The tip appears only when somebody asked for the result; without a callback the request
        // ends silently.
        TipUIMgr::instance().SetTipText("The video is not ready, please try again later...");
        callback(false);
    }
}

void IronSourceSDKMgr::ShowInterstitialAd(const std::string& placement, Callback callback) {
    // When advertisements are not allowed, the caller gets false at once and the network is not
    // asked for anything.
    if (GameDataMgr::instance().CanPlayAd()) {
        m_interstitialAdCallback = nullptr;
        if (Network().IsReady(AdUnit::Interstitial)) {
            m_interstitialAdCallback = std::move(callback);
            m_interstitialAdPlacement = placement;
            return ShowWithSoundOff(AdUnit::Interstitial, placement, BIEventType::IntersititialStart);
        }
        // Nothing was ready, so this caller gets false, and the load gives a later request its
        // chance.
        Network().LoadInterstitial();
    }
    if (callback) callback(false);
}

void IronSourceSDKMgr::ShowRewardVideo(const std::string& placement, const Tracked& owner, Callback callback) {
    ShowRewardVideo(placement, WhileAlive(owner, std::move(callback)));
}

void IronSourceSDKMgr::ShowInterstitialAd(const std::string& placement, const Tracked& owner, Callback callback) {
    ShowInterstitialAd(placement, WhileAlive(owner, std::move(callback)));
}

void IronSourceSDKMgr::TriggerRewardFailed() {
    // Runs when the wait for a late reward is over. It passes on what has been earned, and does
    // nothing if the caller has been answered meanwhile.
    if (m_rewardVideoCallback) _FinishVideo(m_rewardVideoSuc);
}

void IronSourceSDKMgr::OnWake() {
    Network().reported.Connect(*this, &IronSourceSDKMgr::_OnReport);
}

void IronSourceSDKMgr::OnAppFocus(bool hasFocus) {
    Log::Info("application focus:{}", hasFocus ? "True" : "False");
}

void IronSourceSDKMgr::OnAppPause(bool isPaused) {
    Log::Info("application pause:{}", isPaused ? "True" : "False");
    Network().SetPaused(isPaused);
}

void IronSourceSDKMgr::_OnReport(AdReport report) {
    const auto index = static_cast<std::size_t>(report);
    // A report with a value beyond the table is ignored rather than used as an index.
    if (index < std::size(kHandlers)) (this->*kHandlers[index])();
}

void IronSourceSDKMgr::RewardedVideoAdOpenedEvent() {
    // From here on, reports of an end, a close or a reward count for the video asked for last.
    m_hasVideoOpened = true;
}

void IronSourceSDKMgr::RewardedVideoAdClosedEvent() {
    Log::Info("test ads: close");
    // Close and end lead to the same step, and the first of them counts.
    if (_IsForCurrentVideo()) _OnVideoOver();
}

void IronSourceSDKMgr::RewardedVideoAdEndedEvent() {
    Log::Info("test ads: end");
    if (_IsForCurrentVideo()) _OnVideoOver();
}

void IronSourceSDKMgr::RewardedVideoAdRewardedEvent() {
    Log::Info("test ads: reward");
    // Once the caller has been answered the callback is empty, so a repeated reward neither pays
    // again nor sends another event.
    if (!m_rewardVideoCallback || !_IsForCurrentVideo()) return;
    BISDKMgr::instance().TraceEvent(BIEventType::RewardVideoEnd, {m_rewardVideoPlacement});
    m_rewardVideoSuc = true;
    // A reward before the end is only noted, and the end gives the answer. A reward after the end
    // answers straight away, inside the waiting time.
    if (m_endvideoSuc) _FinishVideo(true);
}

void IronSourceSDKMgr::RewardedVideoAdShowFailedEvent() {
    // Does not ask whether the video opened, because one that fails to show may never have done
    // so.
    _FinishVideo(false);
}

void IronSourceSDKMgr::InterstitialAdShowFailedEvent() {
    _FinishInterstitial(false);
}

void IronSourceSDKMgr::InterstitialAdClosedEvent() {
    BISDKMgr::instance().TraceEvent(BIEventType::IntersititialEnd, {m_interstitialAdPlacement});
    // For an interstitial, true means that it was shown and closed; there is no reward to wait
    // for.
    _FinishInterstitial(true);
}

// Until the video asked for last has opened, a report is an earlier one's, late or repeated: that caller has had its
// answer, and the one waiting now has watched nothing yet.
bool IronSourceSDKMgr::_IsForCurrentVideo() const {
    if (!m_hasVideoOpened) Log::Info("test ads: the report belongs to an earlier video");
    return m_hasVideoOpened;
}

void IronSourceSDKMgr::_OnVideoOver() {
    // The first report of an end sets the flag, and the second returns here, so the wait is not
    // started twice.
    if (std::exchange(m_endvideoSuc, true)) return;
    // Reward then close answers true at once. Close then reward within the second answers true
    // from the reward handler. Close with no reward answers false when the second is up.
    if (m_rewardVideoSuc || !m_rewardVideoCallback) return _FinishVideo(m_rewardVideoSuc);
    // Real time, because the window that asked may have stopped the game's.
    m_lateRewardWait = CallAfter(*this, RealSeconds(kLateRewardSeconds), [this] { TriggerRewardFailed(); });
}

void IronSourceSDKMgr::_FinishVideo(bool isRewarded) {
    // Must come first: a timer left running would answer the next video's caller before that video
    // is over.
    m_lateRewardWait.Cancel();
    Answer(m_rewardVideoCallback, isRewarded);
}

void IronSourceSDKMgr::_FinishInterstitial(bool wasSeen) {
    // The next interstitial is requested after a failure as well as after a close, so that one can
    // be ready for a later call.
    Network().LoadInterstitial();
    Answer(m_interstitialAdCallback, wasSeen);
}

}  // namespace yard
