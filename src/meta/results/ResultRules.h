// All that differs between the merge games in the level-up and game-over windows that they share.
#pragma once

#include <memory>
#include <string>

#include "platform/analytics/BIEventType.h"
#include "shell/windows/WindowAssetName.h"

namespace yard {

class ResultRules {
public:
    struct Names {
        std::string RewardVideo_LevelUp;
        std::string InterstitialAd_LevelUp;
        std::string RewardVideo_Claimx2;
        /// Of the game-over claim.
        BIEventType bIEventType;
    };

    /// Of the game that opens its level-up or game-over window under that name; an `Error` for any other name.
    static std::unique_ptr<ResultRules> For(WindowAssetName window);

    explicit ResultRules(Names gameNames) : names(std::move(gameNames)) {}
    virtual ~ResultRules() = default;

    /// The level just reached.
    virtual int Level() const = 0;
    int LevelUpReward() const { return LevelUpRewardAt(Level()); }
    /// What the level-up window shows at `level`, before a video.
    virtual int LevelUpRewardAt(int level) const = 0;
    virtual void OnLevelUpOpened() {}
    /// `claim` is "Claim" or "ClaimVideo".
    virtual void TraceLevelUpClaim(const std::string& /*claim*/) {}
    virtual bool AllowsInterstitial() const { return true; }
    /// The game's refresh once the coins have landed, just before the window closes.
    virtual void UpdateUIEvent() = 0;

    virtual int Score() const = 0;
    virtual int BestScore() const = 0;
    virtual void SetBestScore(int score) = 0;
    virtual int GameOverReward() const = 0;
    /// The most that the game-over window can show when it opens at `level`, before a video.
    virtual int MostGameOverReward(int level) const = 0;
    /// With `isBackHome` it also closes the game's screen; the window then opens the building world.
    virtual void EndRun(bool isBackHome) = 0;

    static bool IsGameOver(WindowAssetName window);

    /// The levels of a run: the one it started at, and the highest it has reached.
    struct RunLevels {
        int start = 1;
        int reached = 1;

        bool Holds(int level) const { return start <= level && level <= reached; }
    };

    /// The highest level that a window of the game can have opened at, as far as its record tells at a start.
    virtual int HighestPromisedLevel() const { return Level(); }
    /// The run that the game's record holds at a start. A game over is owed to that run alone: its window opened at
    /// one of the run's levels, however far merges under the window have raised the level since. The ball and hexagon
    /// games keep a run at its end until its game-over window hands it back.
    virtual RunLevels RecordedRun() const { return {Level(), Level()}; }
    // At a start, for a reward promised by a window that opened at `level` (a game over, in the recorded run): owed
    // when the game's own record holds the moment when the window opened, so that nothing brings the window back.
    virtual bool IsLevelUpOwed(int level) const { return Level() >= level; }
    virtual bool IsGameOverOwed(int /*level*/) const { return true; }
    /// Hands back, in the game's record alone, a run whose game-over window can no longer do so.
    virtual void EndRunInRecord() {}

    const Names names;
};

// What a video multiplies the reward of each window by.
inline constexpr int kLevelUpVideoFactor = 3;
inline constexpr int kGameOverVideoFactor = 2;

// The formulas of the ball and hexagon games. `gold` is the sum of the building world's three upgrade prices.
int LevelUpCoins(int gold, int exp);
int GameOverCoins(int gold, int alphaLevel);

/// The experience of the level before `level`, or of the last row for a level beyond the table.
template <class LevelTable>
int ExpOfFinishedLevel(const LevelTable& table, int level) {
    const auto* row = table.GetConfig(level <= table.Count() ? level - 1 : table.Count());
    return row ? row->exp : 0;
}

}  // namespace yard
