// The game's one door to advertisements: rewarded videos and interstitials, by placement.
#pragma once

#include <functional>
#include <string>

#include "core/access/SingletonMono.h"

namespace yard {

enum class AdReport;

class IronSourceSDKMgr final : public SingletonMono<IronSourceSDKMgr> {
public:
    /// May be empty. Without an owner it is called whatever became of its window, so it must hold that by `Ref`.
    using Callback = std::function<void(bool)>;

    static constexpr char RewardVideo_IronBall[] = "Rv-2048ironball";
    static constexpr char RewardVideo_WildBall[] = "Rv-2048powerball";
    static constexpr char RewardVideo_AutoMerge[] = "Rv-2048automerge";
    static constexpr char RewardVideo_2048Plane[] = "Rv-2048plane";
    static constexpr char RewardVideo_Clrear[] = "Rv-2048clearall";
    static constexpr char RewardVideo_Claimx2[] = "Rv-2048gameoverclaim2";
    static constexpr char RewardVideo_2048LevelUp[] = "Rv-2048levelupclaim2";
    static constexpr char RewardVideo_Plane[] = "";
    static constexpr char RewardVideo_BuildingSuperman[] = "Rv-buildsuperman";
    static constexpr char RewardVideo_BuildingDoubleSpeed[] = "Rv-builddoublespeed";
    static constexpr char RewardVideo_BuildingGoldenbrick[] = "Rv-buildgoldenbrick";
    static constexpr char RewardVideo_Building2Coins5min[] = "Rv-build2coins5min";
    static constexpr char RewardVideo_Building2Coins15min[] = "Rv-build2coins15min";
    static constexpr char RewardVideo_BuildLevelUp[] = "Rv-buildlevelup";
    static constexpr char RewardVideo_BuildDoubleCoin[] = "Rv-buildwelcomback";
    static constexpr char RewardVideo_Buildspeed[] = "Rv-buildspeed";
    static constexpr char RewardVideo_Buildworker[] = "Rv-buildworker";
    static constexpr char RewardVideo_Buildearning[] = "Rv-buildearning";
    static constexpr char RewardVideo_MoreCoins[] = "Rv-buildmorecoins";
    static constexpr char RewardVideo_Hexhammer[] = "Rv-hexhammer";
    static constexpr char RewardVideo_HexFly[] = "Rv-hexFly";
    static constexpr char RewardVideo_Hexswitch[] = "Rv-hexswitch";
    static constexpr char RewardVideo_Hexclearall[] = "Rv-hexclearall";
    static constexpr char RewardVideo_Hexgamoverclaim2[] = "Rv-hexgamoverclaim2";
    static constexpr char RewardVideo_Hexlevelupclaim2[] = "Rv-hexlevelupclaim2";
    static constexpr char RewardVideo_Morespin[] = "Rv-morespin";
    static constexpr char RewardVideo_Claimspinreward[] = "Rv-claimspinreward";
    static constexpr char RewardVideo_allRoundBall[] = "Rv-Poolwildball";
    static constexpr char RewardVideo_bombBall[] = "Rv-Poolboomball";
    static constexpr char RewardVideo_clearall[] = "Rv-Poolclearall";
    static constexpr char RewardVideo_gameover[] = "Rv-Poolgameoverclaim2";
    static constexpr char RewardVideo_levelup[] = "Rv-Poollevelupclaim2";
    static constexpr char RewardVideo_DiamondAd[] = "Rv-RewardVideo_DiamondAd";

    static constexpr char InterstitialAd_2048LevelUp[] = "It-2048levelup";
    static constexpr char InterstitialAd_BuildLevelUp[] = "It-buildlevelup";
    static constexpr char InterstitialAd_HexLevelUp[] = "It-hexlevelup";
    static constexpr char InterstitialAd_BilliardsLevelUp[] = "It-poollevelup";

    /// The ad network's application key, from the settings.
    static std::string App_Key();

    void Init();
    bool isRewardedVideoAvailable() const;

    /// Answers whether the reward was earned: at once when no video is ready. A caller still waiting for an earlier
    /// video hears what it has earned so far.
    void ShowRewardVideo(const std::string& placement, Callback callback);
    /// Answers whether it was seen: false at once when advertisements are off or none is ready.
    void ShowInterstitialAd(const std::string& placement, Callback callback);
    // The same, but the answer is dropped once `owner` is gone.
    void ShowRewardVideo(const std::string& placement, const Tracked& owner, Callback callback);
    void ShowInterstitialAd(const std::string& placement, const Tracked& owner, Callback callback);

    /// Ends the wait for a late reward.
    void TriggerRewardFailed();

    // The network's fourteen reports. Those with empty bodies ask nothing of the game.

    /// From here on, the reports that end a video are this video's.
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent() {}
    void RewardedVideoAdStartedEvent() {}
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent();
    /// The caller hears false and the sound comes back, so that nothing waits for a video that never played.
    void RewardedVideoAdShowFailedEvent();
    void InterstitialAdReadyEvent() {}
    void InterstitialAdLoadFailedEvent() {}
    void InterstitialAdShowSucceededEvent() {}
    void InterstitialAdShowFailedEvent();
    void InterstitialAdClickedEvent() {}
    void InterstitialAdOpenedEvent() {}
    void InterstitialAdClosedEvent();

private:
    void OnWake() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppPause(bool isPaused) override;

    void _OnReport(AdReport report);
    bool _IsForCurrentVideo() const;
    void _OnVideoOver();
    void _FinishVideo(bool isRewarded);
    void _FinishInterstitial(bool wasSeen);

    Callback m_rewardVideoCallback;
    Callback m_interstitialAdCallback;
    bool m_rewardVideoSuc = false;
    bool m_endvideoSuc = false;
    /// The reports carry nothing that names their video, but a video's own come after it opens.
    bool m_hasVideoOpened = false;
    std::string m_interstitialAdPlacement;
    std::string m_rewardVideoPlacement;
    TaskHandle m_lateRewardWait;
};

}  // namespace yard
