// The ball game's state for the whole run of the application, and the rules that change it.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/access/Singleton.h"
#include "games/ball/data/BallGameData.h"

namespace yard {

struct LevelConfig;

/// What only analytics reads. Times are readings of the game clock.
struct BallBIData {
    int m_spawnBallAll = 0;
    int m_spawnBallStage = 0;
    float m_startTime = 0;
    float m_startLevelTime = 0;
    int m_useIronBallTimes = 0;
    int m_useWildBallTimes = 0;
    int m_usePlaneBallTimes = 0;
};

class BallGamDataMgr : public Singleton<BallGamDataMgr> {
public:
    using Balls = std::vector<Ref<Ball>>;
    using Pairs = std::vector<std::array<Ref<Ball>, 2>>;

    static constexpr std::array kBallRadius{0.33f, 0.35f, 0.4f, 0.46f, 0.49f, 0.535f, 0.6f, 0.69f, 0.75f, 0.8f, 0.85f};

    void Init();
    /// Whether a ball has ever waited to be dropped.
    bool HasGameRecord() const;

    BallGameData& ballGameData() { return m_ballGameData; }
    const BallBIData& ballBiData() const { return m_ballBiData; }
    /// The balls on the board, in the order they came; those of an unloaded scene test false.
    const Balls& listBalls() const { return m_listBall; }
    int maxBallId() const { return m_maxBallId; }
    int lockBallConfigId() const { return m_ballGameData.lockBallCfgId(); }
    void setLockBallConfigId(int stage) { m_ballGameData.setLockBallCfgId(stage); }
    /// The id that clears the stage; 0 past the last one.
    int unlockBallId() const;
    int difficultyLevel() const { return m_ballGameData.difficulty(); }
    void setDifficultyLevel(int level) { m_ballGameData.setDifficulty(level); }
    /// Merges that made `id` since the difficulty last rose.
    int GetMergerdBallCount(int id) const;
    /// The player's row of the level table, or the last one for a level beyond it.
    const LevelConfig* CurrentLevelConfig() const;

    void AddBall(Ball& ball);
    void RemoveBall(Ball& ball);
    void SaveBallList() { m_ballGameData.SaveBallList(m_listBall); }
    /// Leaves the stored board alone.
    void ClearBalls() { m_listBall.clear(); }
    /// Hands every ball to the tube in play.
    void SwitchBallContainer();
    /// By id.
    std::map<int, Balls> GetDicBalls() const;
    /// Pairs of equal balls that are not merging, lowest first.
    Pairs GetAutoMergeDicBalls() const;

    void OnSpawnNewBall(int nextBallId);
    void OnMergeBall(int id, int combo);
    void CheckDifficultyLevel();
    void OnLockBall();
    void OnBallGameFailed();
    void ReplayGame();
    /// Ends the run in the record alone, and begins the next: the game's own new run and a start that pays the run's
    /// game over both come through here, so both leave the same record.
    void EndRunAndBeginTheNext();
    // Each answers whether a plane is to be placed now.
    bool UpdateNormalPlaneData();
    bool UpdateWarningPlaneData();
    void OnUseIronBall();
    void OnUseWildBall();

private:
    void ReadGameBallSaveData() { m_ballGameData.ReadFromLocal(); }
    void _CheckLevelUp();
    bool _ArePlanesHeldBack() const;

    BallGameData m_ballGameData;
    Balls m_listBall;
    int m_maxBallId = 0;
    std::map<int, int> m_dicMergedBallCount;
    BallBIData m_ballBiData;
};

/// Short for `BallGamDataMgr::instance().ballGameData()`.
inline BallGameData& BallSave() {
    return BallGamDataMgr::instance().ballGameData();
}

}  // namespace yard
