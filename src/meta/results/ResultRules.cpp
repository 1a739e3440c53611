#include "meta/results/ResultRules.h"

#include "building/BuildingManager.h"
#include "core/events/GameEventMgr.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/ball/data/BallGlobalConfigMgr.h"
#include "games/billiards/BilliardsCaster.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/HexGameMgr.h"
#include "games/hex/board/CombineMgr.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"

namespace yard {
namespace {

using Ads = IronSourceSDKMgr;

int UpgradeGold() {
    return BuildingManager::instance().GetLevelUpNeedGold();
}

class BallResults final : public ResultRules {
public:
    BallResults()
        : ResultRules({Ads::RewardVideo_2048LevelUp, Ads::InterstitialAd_2048LevelUp, Ads::RewardVideo_Claimx2,
                       BIEventType::GameOver}) {}

    int Level() const override { return BallSave().level(); }
    int LevelUpRewardAt(int level) const override {
        return LevelUpCoins(UpgradeGold(), ExpOfFinishedLevel(LevelConfigManager::instance(), level));
    }
    void UpdateUIEvent() override { GameEventMgr::instance().FireEvent(GameEventType::UpdateBallUI); }

    int Score() const override { return BallSave().score(); }
    int BestScore() const override { return BallSave().bestScore(); }
    void SetBestScore(int score) override { BallSave().setBestScore(score); }
    int GameOverReward() const override { return MostGameOverReward(Level()); }
    int MostGameOverReward(int level) const override {
        return GameOverCoins(UpgradeGold(), level - BallSave().startLevel());
    }
    /// Merges go on under the game-over window, and may raise the level after it opened.
    RunLevels RecordedRun() const override { return {BallSave().startLevel(), Level()}; }

    void EndRun(bool isBackHome) override {
        BallGameMgr::instance().ReplayGame(isBackHome);
        if (isBackHome) BallGameMgr::instance().Exit();
    }
    void EndRunInRecord() override { BallGamDataMgr::instance().EndRunAndBeginTheNext(); }
};

class HexResults final : public ResultRules {
public:
    HexResults()
        : ResultRules({Ads::RewardVideo_Hexlevelupclaim2, Ads::InterstitialAd_HexLevelUp,
                       Ads::RewardVideo_Hexgamoverclaim2, BIEventType::HexGameover}) {}

    int Level() const override { return m_data.ScoreLevel(); }
    int LevelUpRewardAt(int level) const override {
        return LevelUpCoins(UpgradeGold(), ExpOfFinishedLevel(HexlevelConfigManager::instance(), level));
    }
    void OnLevelUpOpened() override { HexGameMgr::instance().ResumeGravity(true); }
    void TraceLevelUpClaim(const std::string& claim) override {
        BISDKMgr::instance().TraceEvent(BIEventType::HexLevelUpStart, {claim});
    }
    void UpdateUIEvent() override {
        HexGameMgr::instance().ResumeGravity(false);
        CombineMgr::instance().CheckCombine();
        HexGameEventMgr::instance().FireEvent(HexGameEventType::UpdateHexUI);
    }

    int Score() const override { return m_data.Score(); }
    int BestScore() const override { return m_data.BestScore(); }
    void SetBestScore(int score) override { m_data.setBestScore(score); }
    int GameOverReward() const override { return GameOverCoins(UpgradeGold(), m_data.GameLevel()); }
    /// The stage pays, whatever the score level.
    int MostGameOverReward(int /*level*/) const override { return GameOverReward(); }
    // The recorded run is the score level alone: the record keeps no level that a run started at, and needs none, since
    // the game-over window opens only once a move finds the board full, with no merge under way to raise the level.
    void EndRun(bool isBackHome) override {
        HexGameEventMgr::instance().FireEvent(HexGameEventType::HexGameOver, {isBackHome});
    }
    void EndRunInRecord() override { m_data.EndRun(); }

private:
    HexGameDataMgr& m_data = HexGameDataMgr::instance();
};

class BilliardsResults final : public ResultRules {
public:
    BilliardsResults()
        : ResultRules({Ads::RewardVideo_levelup, Ads::InterstitialAd_BilliardsLevelUp, Ads::RewardVideo_gameover,
                       BIEventType::PoolGameOver}) {}

    int Level() const override { return m_caster.curLv; }
    int LevelUpRewardAt(int level) const override { return Saturate::ToInt(m_caster.GetLevelUpCoin(level)); }
    void TraceLevelUpClaim(const std::string& claim) override {
        BISDKMgr::instance().TraceEvent(BIEventType::PoolLevelUp, {claim});
    }
    bool AllowsInterstitial() const override {
        return m_caster.curLv > BallGlobalConfigMgr::instance().m_ignoreAdLevel;
    }
    void UpdateUIEvent() override {
        GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_UpdateBilliardsBallUI);
    }

    int Score() const override { return m_caster.curScore; }
    int BestScore() const override { return m_caster.maxScore; }
    void SetBestScore(int score) override { m_caster.maxScore = score; }
    int GameOverReward() const override { return Saturate::ToInt(m_caster.GetGameOverCoin()); }
    /// The file keeps no level of the run's start once the run has ended, and a fresh one counts from level 0.
    int MostGameOverReward(int level) const override { return Saturate::ToInt(m_caster.GameOverCoinOf(level)); }
    /// The file is written with the table at rest, before the shot whose merge raised the level and opened the window.
    int HighestPromisedLevel() const override { return Saturate::Add(m_caster.curLv, 1); }
    void EndRun(bool isBackHome) override {
        if (BilliardsMgr* game = BilliardsMgr::Running()) game->EndRun(isBackHome);
    }
    /// From the level that the last run ended at: until the run has ended in the file, that is an earlier run's.
    RunLevels RecordedRun() const override { return {m_caster.lastPlayerlv, HighestPromisedLevel()}; }
    /// The run ends in the record behind the window, a step after the promise is stored, and records its level as the
    /// last run's: a start finds it ended, and has nothing to end itself.
    bool IsGameOverOwed(int level) const override { return m_caster.lastPlayerlv == level; }

private:
    BilliardsCaster& m_caster = BilliardsCaster::Prepare();
};

}  // namespace

std::unique_ptr<ResultRules> ResultRules::For(WindowAssetName window) {
    using enum WindowAssetName;
    switch (window) {
        case BallGameLevelUpUI:
        case BallGameOverUI: return std::make_unique<BallResults>();
        case HexGameLevelUpUI:
        case HexGameOverUI: return std::make_unique<HexResults>();
        case BilliardsGameLevelUpUI:
        case BilliardsGameOverUI: return std::make_unique<BilliardsResults>();
        default: throw Error(fmt::format("no game has a result window named {}", EnumName(window)));
    }
}

bool ResultRules::IsGameOver(WindowAssetName window) {
    using enum WindowAssetName;
    return window == BallGameOverUI || window == HexGameOverUI || window == BilliardsGameOverUI;
}

int LevelUpCoins(int gold, int exp) {
    return Saturate::ToInt(float(gold) / 6 * 0.4f / 30 * float(exp));
}

int GameOverCoins(int gold, int alphaLevel) {
    return Saturate::ToInt(float(std::max(alphaLevel, 0)) * (float(gold) / 6 * 0.6f / 30) * 50 * 0.5f);
}

}  // namespace yard
