// The hexagon game's stored run, its score rules, and the table rows of its current stage.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "core/access/Singleton.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/StoredInt.h"

namespace yard {

class StoredCheck;

struct HexballspawnballrangeConfig;
struct HexballunlockConfig;
struct HexInfo;
struct HexlevelConfig;

struct HexInfoRecord {
    int id = 0;
    int lvIndex = 0;

    bool operator==(const HexInfoRecord&) const = default;
};

/// A piece that the merge round under way has still to search, with what decides how it merges.
struct HexRoundChessRecord {
    /// Its cell.
    int id = 0;
    /// Made by a merge of this round, so that one piece of its level is enough for it.
    bool isLvUp = false;
    int combo = 1;
    int viceId = 0;

    bool operator==(const HexRoundChessRecord&) const = default;
};

/// What a round cut off between a move's placement and its end needs to finish as it would have.
struct HexRoundRecord {
    /// The pieces placed by the move and those made by its merges, still to be searched, in the round's order.
    std::vector<HexRoundChessRecord> checks;
    /// A search that failed, tried once more at the end if a merge has happened.
    std::optional<HexRoundChessRecord> recheck;
    /// The merges so far: the combo badge's count, and whether a piece searched now needs only one of its level.
    int merges = 0;
    /// The cells of the piece that a plane may take at the round's end and of the last merge's result; 0 none.
    int planeChess = 0;
    int miniPlaneChess = 0;

    bool operator==(const HexRoundRecord&) const = default;
};

struct HexRecord {
    std::vector<HexInfoRecord> HexInfoRecords;
    /// Only while a round is under way, so a board at rest is stored as it always was.
    std::optional<HexRoundRecord> Round;
};

class HexGameDataMgr : public Singleton<HexGameDataMgr> {
public:
    static constexpr int MaxGameLevelInt = 100;
    static constexpr int HammerItemId = BagDataMgr::kHammerItemId;
    static constexpr int RefreshItemId = BagDataMgr::kRefreshItemId;
    /// How far the camera stands back on a tall screen.
    static constexpr float WindowOffset = 9;
    /// Stored for a piece, an orientation or a cell that is not there.
    static constexpr int kNone = -1;

    void Init() { InitData(); }
    void InitData();
    /// Throws an `Error` when the stage lacks a row or a tuning value.
    void RefreshConfigData();
    /// Begins a new run.
    void ResetData();
    /// Ends the run in the record alone, as a new run on an empty board with no plane: the scene's own new run and a
    /// start that pays the run's game over both come through here, so both leave the same record.
    void EndRun();
    /// Books a merge whose result has level `lvIndex`; true when the score level rose.
    bool OnCombine(int lvIndex, int combo);
    /// Books a stage win.
    void GameLvUp();
    /// Stores the board, and with it the round under way, if there is one.
    void RefreshHexRecord(const std::map<int, HexInfo>& board, std::optional<HexRoundRecord> round = {});
    const HexRecord& Record() const { return m_record; }
    /// Makes the check of what the stored board holds: its first fault keeps the board aside as it was found, before
    /// one with less in it replaces it.
    static StoredCheck MakeBoardCheck();
    float ExpAmount() const;

    int Score() const { return m_score.Get(); }
    void setScore(int score) { m_score.Set(score); }
    int BestScore() const { return m_bestScore.Get(); }
    void setBestScore(int score) { m_bestScore.Set(score); }
    int ScoreLevel() const { return m_ScoreLevel.Get(); }
    int Exp() const { return m_exp.Get(); }
    /// The stage.
    int GameLevel() const { return m_gameLevel.Get(); }
    int MaxGameLevel() const { return m_maxGameLevel.Get(); }
    int StartLevel() const { return m_startLevel.Get(); }
    /// The highest piece level made in this run.
    int CurrentMaxComLv() const { return m_currentMaxComLv.Get(); }
    void setCurrentMaxComLv(int level);

    // The waiting move; a level of 0 or less is no piece.
    int ChessOneLvIndex() const { return m_chessOneLvIndex.Get(); }
    void setChessOneLvIndex(int level) { m_chessOneLvIndex.Set(level); }
    int ChessTwoLvIndex() const { return m_chessTwoLvIndex.Get(); }
    void setChessTwoLvIndex(int level) { m_chessTwoLvIndex.Set(level); }
    int ChessDir() const { return m_chessDir.Get(); }
    void setChessDir(int direction) { m_chessDir.Set(direction); }
    StoredCheck WaitingMoveCheck() const;

    // The bounds of a dealt level, never above the highest made.
    int ChessOneMiniLv() const { return std::min(m_chessOneMiniLv, CurrentMaxComLv()); }
    int ChessTwoMiniLv() const { return std::min(m_chessTwoMiniLv, CurrentMaxComLv()); }
    int ChessMaxLv() const { return std::min(m_chessMaxLv, CurrentMaxComLv()); }

    int HexHummerCount() const { return BagDataMgr::instance().GetItemCnt(HammerItemId); }
    void setHexHummerCount(int count) { _SetBagCount(HammerItemId, count); }
    int HexRefreshCount() const { return BagDataMgr::instance().GetItemCnt(RefreshItemId); }
    void setHexRefreshCount(int count) { _SetBagCount(RefreshItemId, count); }

    int HexHummerUseCount() const { return m_hummerUseCount.Get(); }
    void setHexHummerUseCount(int count) { m_hummerUseCount.Set(count); }
    int HexRefreshUseCount() const { return m_refreshUseCount.Get(); }
    void setHexRefreshUseCount(int count) { m_refreshUseCount.Set(count); }
    int HexFlyUseCount() const { return m_flyUseCount.Get(); }
    void setHexFlyUseCount(int count) { m_flyUseCount.Set(count); }
    int HexAllPlacedChessCount() const { return m_allPlacedChessCount.Get(); }
    int HexStagePlacedChessCount() const { return m_stagePlacedChessCount.Get(); }
    void CountPlacedChess();
    /// The cell whose piece carries the plane.
    int PlanePlacedChessId() const { return m_planePlacedChessId.Get(); }
    void setPlanePlacedChessId(int id) { m_planePlacedChessId.Set(id); }
    StoredCheck PlaneCellCheck() const { return m_planePlacedChessId.Check(); }

    // Stored as 0 while true, so that a fresh install has them all.
    bool IsFirstEnterGame() const { return m_firstEnterGame.Get() == 0; }
    void setIsFirstEnterGame(bool isPending) { m_firstEnterGame.Set(!isPending); }
    bool IsFirstrTriggerPlane() const { return m_firstTriggerPlane.Get() == 0; }
    void setIsFirstrTriggerPlane(bool isPending) { m_firstTriggerPlane.Set(!isPending); }
    bool IsFirstShowPlanePop() const { return m_firstShowPlanePop.Get() == 0; }
    void setIsFirstShowPlanePop(bool isPending) { m_firstShowPlanePop.Set(!isPending); }
    bool IsFirstCreateDoubleChess() const { return m_firstCreateDoubleChess.Get() == 0; }
    void setIsFirstCreateDoubleChess(bool isPending) { m_firstCreateDoubleChess.Set(!isPending); }
    bool IsNoviceProtection() const { return m_noviceProtection.Get() == 0; }
    void setIsNoviceProtection(bool isOn) { m_noviceProtection.Set(!isOn); }

    // Set by `RefreshConfigData`.
    const HexlevelConfig* CurrentLevelConfig = nullptr;
    const HexballspawnballrangeConfig* CurrentSpawnConfig = nullptr;
    const HexballunlockConfig* CurrentUnlockConfig = nullptr;
    int CurrentTargetLv = 0;
    int TriggerPlaneNum = 0;
    int LastChessTriggerPlane = 0;
    int CleanChessNum = 0;
    int AddHammerNum = 0;
    int AddRefreshNum = 0;
    int CloseProtectLv = 0;
    int FirstTriggerPlaneNum = 0;
    int TriggerSinglePlaneComNum = 0;
    int TriggerSinglePlaneChessNum = 0;
    int DeadPlaneCD = 0;

    // Shared by the scene's parts, and never stored.
    float HexGameLevelStartTime = 0;
    float HexScoreLevelStartTime = 0;
    float HexColliderR = 0;
    float HexColliderD = 0;
    bool IsSpecialScreen = false;

private:
    static void _SetBagCount(int itemId, int count);
    void _LoadRecord();
    void _ReadTuningValues();

    StoredInt m_score{"hex_score"};
    StoredInt m_bestScore{"hex_bestScore"};
    StoredInt m_ScoreLevel{"hex_Scorelevel"};
    StoredInt m_exp{"hex_exp"};
    StoredInt m_gameLevel{"hex_Gamelevel"};
    StoredInt m_maxGameLevel{"hex_MaxGamelevel"};
    StoredInt m_startLevel{"HexStartLevel"};
    StoredInt m_chessOneLvIndex{"HexChessOneLv"};
    StoredInt m_chessTwoLvIndex{"HexChessTwoLv"};
    StoredInt m_chessDir{"HexChessDir"};
    StoredInt m_currentMaxComLv{"HexCurrentMaxComLvStr"};
    StoredInt m_hummerUseCount{"HexHammerUseCountStr"};
    StoredInt m_refreshUseCount{"HexRefreshUseCountStr"};
    StoredInt m_flyUseCount{"HexFlyUseCountStr"};
    StoredInt m_allPlacedChessCount{"HexAllPlaedHexCount"};
    StoredInt m_stagePlacedChessCount{"HexStagePlaedHexCount"};
    StoredInt m_planePlacedChessId{"HexPlanePlacedChessIdStr"};
    StoredInt m_firstEnterGame{"HexFirstEnterGameGuideStr"};
    StoredInt m_firstTriggerPlane{"HexFirstTriggerPlane"};
    StoredInt m_firstShowPlanePop{"HexFirstShowPlanePopStr"};
    StoredInt m_firstCreateDoubleChess{"HexFirstCreateDoubleChessStr"};
    StoredInt m_noviceProtection{"HexNoviceProtectionStr"};
    HexRecord m_record;
    int m_chessOneMiniLv = 0;
    int m_chessTwoMiniLv = 0;
    int m_chessMaxLv = 0;
};

}  // namespace yard
