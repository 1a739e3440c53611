#include "meta/results/ResultRules.h"

#include "building/BuildingManager.h"
#include "core/events/GameEventMgr.h"
#include "core/helpers/Saturate.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/data/BallGamDataMgr.h"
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
    int LevelUpReward() const override {
        return LevelUpCoins(UpgradeGold(), ExpOfFinishedLevel(LevelConfigManager::instance(), Level()));
    }
    void OnLevelUpPaid() override { GameEventMgr::instance().FireEvent(GameEventType::UpdateBallUI); }

    int Score() const override { return BallSave().score(); }
    int BestScore() const override { return BallSave().bestScore(); }
    void SetBestScore(int score) override { BallSave().setBestScore(score); }
    int GameOverReward() const override { return GameOverCoins(UpgradeGold(), Level() - BallSave().startLevel()); }

    void EndRun(bool isBackHome) override {
        BallGameMgr::instance().ReplayGame(isBackHome);
        if (isBackHome) BallGameMgr::instance().Exit();
    }
};

class HexResults final : public ResultRules {
public:
    HexResults()
        : ResultRules({Ads::RewardVideo_Hexlevelupclaim2, Ads::InterstitialAd_HexLevelUp,
                       Ads::RewardVideo_Hexgamoverclaim2, BIEventType::HexGameover}) {}

    int Level() const override { return m_data.ScoreLevel(); }
    int LevelUpReward() const override {
        return LevelUpCoins(UpgradeGold(), ExpOfFinishedLevel(HexlevelConfigManager::instance(), Level()));
    }
    void OnLevelUpOpened() override { HexGameMgr::instance().ResumeGravity(true); }
    void TraceLevelUpClaim(const std::string& claim) override {
        BISDKMgr::instance().TraceEvent(BIEventType::HexLevelUpStart, {claim});
    }
    void OnLevelUpPaid() override {
        HexGameMgr::instance().ResumeGravity(false);
        CombineMgr::instance().CheckCombine();
        HexGameEventMgr::instance().FireEvent(HexGameEventType::UpdateHexUI);
    }

    int Score() const override { return m_data.Score(); }
    int BestScore() const override { return m_data.BestScore(); }
    void SetBestScore(int score) override { m_data.setBestScore(score); }
    int GameOverReward() const override { return GameOverCoins(UpgradeGold(), m_data.GameLevel()); }
    void EndRun(bool isBackHome) override {
        HexGameEventMgr::instance().FireEvent(HexGameEventType::HexGameOver, {isBackHome});
    }

private:
    HexGameDataMgr& m_data = HexGameDataMgr::instance();
};

}  // namespace

std::unique_ptr<ResultRules> ResultRules::For(WindowAssetName window) {
    using enum WindowAssetName;
    switch (window) {
        case BallGameLevelUpUI:
        case BallGameOverUI: return std::make_unique<BallResults>();
        case HexGameLevelUpUI:
        case HexGameOverUI: return std::make_unique<HexResults>();
        default: throw Error(fmt::format("no game has a result window named {}", EnumName(window)));
    }
}

int LevelUpCoins(int gold, int exp) {
    return Saturate::ToInt(float(gold) / 6 * 0.4f / 30 * float(exp));
}

int GameOverCoins(int gold, int levelsGained) {
    return Saturate::ToInt(float(std::max(levelsGained, 0)) * (float(gold) / 6 * 0.6f / 30) * 50 * 0.5f);
}

}  // namespace yard
