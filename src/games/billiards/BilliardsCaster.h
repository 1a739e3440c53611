// The billiards player's progress for the whole process, and its save file.
#pragma once

#include <filesystem>

#include "games/billiards/BilliardsSaveData.h"

namespace yard {

struct BilliardsConfig;
struct BilliardsplayerlevelConfig;

class BilliardsCaster {
public:
    static constexpr char kFileName[] = "BilliardsSaveData.config";

    /// The caster of the running application, made on first use with the three billiards tables, which
    /// start-up leaves out.
    static BilliardsCaster& Prepare();

    /// Reads the save file, or begins one. Must run before anything reads the caster.
    void Init();
    /// The record in the file; a missing or unreadable file gives an empty record, which is written at once.
    BilliardsSaveData GetSaveData();
    /// Writes the progress with `waitingBallId` on the launcher; a bomb or wild ball is written as still held too,
    /// since it is spent only once it has been shot. False when `MayWrite` keeps the file as it is.
    bool SaveData(int waitingBallId = 0);
    /// The one rule of every write: a record with no shots left would begin a new run at the next start, so while the
    /// revive offer or its video waits, the file keeps the last record that had shots.
    bool MayWrite() const { return curShootCount > 0; }
    /// Starts a new run; the level, the best score and the special balls stay.
    void ResetData();
    /// The bookkeeping of one merge of two balls of `ballId`; only the merge that sends its ball to the target wins
    /// the stage, since the next stage may share the target number.
    void UpdateData(int ballId, int combCount, bool winsStage);

    /// The level's row, or the last for a level beyond the table; null only when the table is empty.
    const BilliardsplayerlevelConfig* GetCurLvConfig() const;
    /// The current stage's row; after the last row that row repeats. Null only when the table is empty.
    const BilliardsConfig* CurStageRow() const;
    float GetLevelUpCoin() const { return GetLevelUpCoin(curLv); }
    /// That of the level-up window at `level`.
    float GetLevelUpCoin(int level) const;
    /// This run's, which it also logs.
    float GetGameOverCoin() const;
    /// That of a run that won `levels`.
    float GameOverCoinOf(int levels) const;

    int ShootCount() const { return curShootCount; }
    void SetShootCount(int count);
    int BombCount() const { return curBombCount; }
    void SetBombCount(int count);
    int AllRoundCount() const { return curAllRoundCount; }
    void SetAllRoundCount(int count);

    static std::filesystem::path FilePath();

    int curBarrier = 1;
    int maxScore = 0;
    int curScore = 0;
    float curExp = 0;
    int curLv = 1;
    int isFirstShoot = 0;
    int curBarrierShootedCount = 0;
    int totalShootedCount = 0;
    int curShootCount = 0;
    int lastPlayerlv = 0;
    int curBombCount = 0;
    int curAllRoundCount = 0;
    BallPosDatas ballPosDatas;
    /// The ball that the file put on the launcher, until the game puts it there; 0: a new one is drawn.
    int launchBallId = 0;
    BilliardsSaveData bsd;
};

}  // namespace yard
