#include "meta/results/ResultRules.h"

#include "building/BuildingManager.h"
#include "core/events/GameEventMgr.h"
#include "core/helpers/Saturate.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/data/BallGamDataMgr.h"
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

}  // namespace

std::unique_ptr<ResultRules> ResultRules::For(WindowAssetName window) {
    using enum WindowAssetName;
    switch (window) {
        case BallGameLevelUpUI:
        case BallGameOverUI: return std::make_unique<BallResults>();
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
