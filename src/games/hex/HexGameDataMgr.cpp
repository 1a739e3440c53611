/*
 * Keeps the hexagon run in stored integers plus one JSON text for the board, and mirrors the
 * current stage's table rows in plain fields. `InitData` loads and bounds the stored values, then
 * `RefreshConfigData` has to run before merges are booked, because `OnCombine` reads the
 * experience need from the row it sets. Merges raise score and experience, stage wins raise the
 * stage, and both refresh the rows. `RefreshHexRecord` replaces the stored board as a whole,
 * together with any round under way.
 */
#include "games/hex/HexGameDataMgr.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/helpers/Saturate.h"
#include "core/io/CLog.h"
#include "core/io/Json.h"
#include "core/io/StoredCheck.h"
#include "core/io/StoredText.h"
#include "engine/system/Time.h"
#include "gamedata/PlayerLevel.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "gamedata/tables/ValueId.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/board/ChessBoardMgr.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/tools/PlaneCtr.h"
#include "platform/BISDKMgr.h"

namespace yard {

// Boost.Describe knows just the members listed here, so a new field that is to be reflected must
// be added to its struct's line as well.
BOOST_DESCRIBE_STRUCT(HexInfoRecord, (), (id, lvIndex))
BOOST_DESCRIBE_STRUCT(HexRoundChessRecord, (), (id, isLvUp, combo, viceId))
BOOST_DESCRIBE_STRUCT(HexRoundRecord, (), (checks, recheck, merges, planeChess, miniPlaneChess))
BOOST_DESCRIBE_STRUCT(HexRecord, (), (HexInfoRecords, Round))

namespace {

constexpr std::string_view kBoardKey = "hexList";
/// Each merge leaves at least one piece fewer on a board of 37 cells.
constexpr int kMostMergesInARound = 36;

// Answers 0 for an empty table, which `InitData` takes as having no upper limit to apply.
int LargestNeed() {
    int largest = 0;
    for (const auto& [id, row] : HexlevelConfigManager::instance().m_data) largest = std::max(largest, row.exp);
    return largest;
}

bool IsOccupied(int cell, const std::vector<HexInfoRecord>& pieces) {
    return std::ranges::any_of(pieces, [cell](const HexInfoRecord& piece) { return piece.id == cell; });
}

/// A stored cell of the round that holds no piece is none; answers whether it stands.
bool BoundCell(StoredCheck& check, std::string_view what, int& cell, const std::vector<HexInfoRecord>& pieces) {
    // Here 0 already means no cell and passes without a report. Any other number, -1 included,
    // must match a stored piece or it is reported and set to 0.
    if (cell == 0 || IsOccupied(cell, pieces)) return true;
    check.Reject(fmt::format("the stored round's {} on cell {} is left out: no piece is stored there", what, cell));
    cell = 0;
    return false;
}

/// Brings a stored round within what play can leave behind on the stored `pieces`. The combo of a piece grows by one
/// a merge, from 1 for a placed piece.
void CheckRound(HexRoundRecord& round, const std::vector<HexInfoRecord>& pieces, StoredCheck& check) {
    const auto bound = [&check](std::string_view what, int& value, int lowest, int highest) {
        value = check.Bound(fmt::format("the stored round's {} of", what), value, lowest, highest);
    };
    // The merge count is bounded before the pieces because it sets their limit: after 3 merges a
    // combo may be 1 to 4, and after the full 36 it may reach 37.
    bound("merge count", round.merges, 0, kMostMergesInARound);
    const auto checkPiece = [&](HexRoundChessRecord& piece) {
        bound("combo", piece.combo, 1, round.merges + 1);
        bound("pair mark", piece.viceId, 0, 1);
    };
    // Works on a copy of the cell, since `BoundCell` would zero the piece's own; a lost piece is
    // dropped whole instead.
    const auto isLost = [&](const HexRoundChessRecord& piece) {
        int cell = piece.id;
        return !BoundCell(check, "piece to search", cell, pieces);
    };
    // Lost pieces go first, so their combos are not checked as well. The rest keep their order,
    // which is the order in which the round searches them.
    std::erase_if(round.checks, isLost);
    std::ranges::for_each(round.checks, checkPiece);
    if (round.recheck && isLost(*round.recheck)) round.recheck.reset();
    if (round.recheck) checkPiece(*round.recheck);
    BoundCell(check, "plane's piece", round.planeChess, pieces);
    BoundCell(check, "last merge", round.miniPlaneChess, pieces);
}

}  // namespace

void HexGameDataMgr::InitData() {
    for (StoredInt* value :
         {&m_chessOneLvIndex, &m_chessTwoLvIndex, &m_chessDir, &m_planePlacedChessId, &m_firstEnterGame,
          &m_firstTriggerPlane, &m_firstShowPlanePop, &m_firstCreateDoubleChess, &m_noviceProtection}) {
        value->Load();
    }
    for (StoredInt* count : {&m_score, &m_bestScore, &m_hummerUseCount, &m_refreshUseCount, &m_flyUseCount,
                             &m_allPlacedChessCount, &m_stagePlacedChessCount}) {
        count->LoadCount();
    }
    // Experience is spent at the need of the stage it was earned in, which is never above the table's largest.
    const int need = LargestNeed();
    // With a largest need of 10 the range is 0 to 9, because the tenth point raises the score
    // level and sets experience back to 0.
    m_exp.LoadInRange(0, need > 0 ? need - 1 : std::numeric_limits<int>::max(), 0);
    m_ScoreLevel.LoadInRange(1, PlayerLevel::kHighest, 1);
    for (StoredInt* level : {&m_startLevel, &m_currentMaxComLv}) level->LoadOrdinal();
    m_maxGameLevel.LoadInRange(1, MaxGameLevelInt, 1);
    if (!m_gameLevel.LoadInRange(1, MaxGameLevelInt, 1) && GameLevel() == MaxGameLevelInt) {
        m_gameLevel.Write(MaxGameLevelInt);
    }
    _LoadRecord();
}

void HexGameDataMgr::_LoadRecord() {
    // The record is emptied before parsing, so a text that makes the parser throw leaves an empty
    // board and no round behind.
    ReadStoredText(kBoardKey, "fail to read record from local ", [this](const std::string& text) {
        m_record = {};
        m_record = FromJsonText<HexRecord>(text);
    });
    // The round is checked against the pieces just read, so this has to follow the parsing.
    StoredCheck check = MakeBoardCheck();
    if (m_record.Round) CheckRound(*m_record.Round, m_record.HexInfoRecords, check);
}

StoredCheck HexGameDataMgr::MakeBoardCheck() {
    return StoredCheck::OfPref(kBoardKey);
}

StoredCheck HexGameDataMgr::WaitingMoveCheck() const {
    return StoredCheck::OfPrefs(
        {std::string(m_chessOneLvIndex.Key()), std::string(m_chessTwoLvIndex.Key()), std::string(m_chessDir.Key())});
}

// The rows are chosen by the stage, not by the score level, so the stage must be set before this
// is called. The three pointers refer to table rows that this class does not own.
void HexGameDataMgr::RefreshConfigData() {
    CurrentLevelConfig = &HexlevelConfigManager::instance().Require(GameLevel());
    CurrentSpawnConfig = &HexballspawnballrangeConfigManager::instance().Require(GameLevel());
    CurrentUnlockConfig = &HexballunlockConfigManager::instance().Require(GameLevel());
    CurrentTargetLv = CurrentUnlockConfig->unlock_ball_id;
    TriggerPlaneNum = CurrentUnlockConfig->plane_merge_count;
    m_chessOneMiniLv = CurrentSpawnConfig->first_ball_min_id;
    m_chessTwoMiniLv = CurrentSpawnConfig->second_ball_min_id;
    m_chessMaxLv = CurrentSpawnConfig->max_ball_id;
    _ReadTuningValues();
    // Needs the tuning values read just above. With a limit of 5, a target of 5 keeps the
    // protection and a target of 6 ends it; a lower target later does not bring it back here.
    if (CloseProtectLv < CurrentTargetLv) {
        CLog::Log("close protect");
        setIsNoviceProtection(false);
    }
    CLog::Log("target level {}", CurrentTargetLv);
}

void HexGameDataMgr::_ReadTuningValues() {
    using GameValueGetter::RequireInt;
    LastChessTriggerPlane = RequireInt(ValueId::kLastChessTriggerPlane);
    CleanChessNum = RequireInt(ValueId::kCleanChessNum);
    AddHammerNum = RequireInt(ValueId::kAddHammerNum);
    AddRefreshNum = RequireInt(ValueId::kAddRefreshNum);
    CloseProtectLv = RequireInt(ValueId::kCloseProtectLv);
    FirstTriggerPlaneNum = RequireInt(ValueId::kFirstTriggerPlaneNum);
    TriggerSinglePlaneComNum = RequireInt(ValueId::kTriggerSinglePlaneComNum);
    TriggerSinglePlaneChessNum = RequireInt(ValueId::kTriggerSinglePlaneChessNum);
    DeadPlaneCD = RequireInt(ValueId::kDeadPlaneCD);
}

// Score level, experience, best score and highest stage survive a new run. The stage goes back to
// 1 before `RefreshConfigData`, which would otherwise fetch the rows of the stage just left.
void HexGameDataMgr::ResetData() {
    setChessOneLvIndex(kNone);
    setChessTwoLvIndex(kNone);
    setChessDir(kNone);
    setCurrentMaxComLv(1);
    m_gameLevel.Set(1);
    setScore(0);
    setIsFirstEnterGame(true);
    HexGameLevelStartTime = HexScoreLevelStartTime = Time::Now();
    m_allPlacedChessCount.Set(0);
    m_stagePlacedChessCount.Set(0);
    RefreshConfigData();
}

// The empty map stores a board without pieces, and the omitted second argument drops any stored
// round.
void HexGameDataMgr::EndRun() {
    ResetData();
    setPlanePlacedChessId(kNone);
    RefreshHexRecord({});
}

// A merge gives one point of experience whatever its level, and level times combo as score: level
// 4 at combo 3 adds 12. At a need of 10, the tenth merge raises the score level.
bool HexGameDataMgr::OnCombine(int lvIndex, int combo) {
    m_exp.Set(Saturate::Add(Exp(), 1));
    setScore(Saturate::Add(Score(), lvIndex * combo));
    if (Exp() < CurrentLevelConfig->exp) return false;

    m_ScoreLevel.Set(PlayerLevel::After(ScoreLevel()));
    m_exp.Set(0);
    RefreshConfigData();
    // Fired once level, experience and rows are all updated, so that handlers read the new state.
    HexGameEventMgr::instance().FireEvent(HexGameEventType::HexLevelUp);
    HexScoreLevelStartTime = Time::Now();
    return true;
}

void HexGameDataMgr::GameLvUp() {
    // Reported before the stage moves and the start after it, so winning stage 4 sends success for
    // 4 and start for 5. At stage 100 the cap holds and both carry 100.
    BISDKMgr::instance().TraceEvent(BIEventType::HexStageSuccess, {GameLevel()});
    m_stagePlacedChessCount.Set(0);
    m_gameLevel.Set(std::min(GameLevel() + 1, MaxGameLevelInt));
    m_maxGameLevel.Set(std::max(GameLevel(), MaxGameLevel()));
    RefreshConfigData();
    BISDKMgr::instance().TraceEvent(BIEventType::HexStageStart, {GameLevel()});
    HexGameLevelStartTime = Time::Now();
    if (const auto plane = InstanceGetter<PlaneCtr>::instance()) plane->RefreshTriggerPlaneNum();
}

// A hammered piece is left out though it still stands on the board, so a restart during the blow
// does not bring it back. Omitting `round` clears a stored one, which is how a finished round
// leaves the record.
void HexGameDataMgr::RefreshHexRecord(const std::map<int, HexInfo>& board, std::optional<HexRoundRecord> round) {
    m_record.HexInfoRecords.clear();
    m_record.Round = std::move(round);
    for (const auto& [id, info] : board) {
        if (info.chess && !info.chess->isHammered) m_record.HexInfoRecords.push_back({id, info.chess->LvIndex});
    }
    Prefs::SetString(kBoardKey, ToJsonText(m_record));
}

// Reads 0 until the rows are first set; afterwards 3 points of a need of 12 give 0.25.
float HexGameDataMgr::ExpAmount() const {
    return CurrentLevelConfig ? static_cast<float>(Exp()) / static_cast<float>(CurrentLevelConfig->exp) : 0;
}

// The dealt levels are capped at this one, so a change can move the spawner's bounds. No refresh
// is asked for when there is no spawner to get.
void HexGameDataMgr::setCurrentMaxComLv(int level) {
    if (!m_currentMaxComLv.Set(level)) return;
    if (const auto spawner = InstanceGetter<ChessSpawner>::instance()) spawner->RefreshDifficult();
}

// The first count runs until the next new run, the second starts again at each stage win too.
void HexGameDataMgr::CountPlacedChess() {
    m_allPlacedChessCount.Set(Saturate::Add(HexAllPlacedChessCount(), 1));
    m_stagePlacedChessCount.Set(Saturate::Add(HexStagePlacedChessCount(), 1));
}

// The bag is changed by the difference: a count of 3 with 5 held removes 2. An equal count ends in
// a removal of 0.
void HexGameDataMgr::_SetBagCount(int itemId, int count) {
    BagDataMgr& bag = BagDataMgr::instance();
    const int difference = count - bag.GetItemCnt(itemId);
    difference > 0 ? bag.AddItem(itemId, difference) : bag.RemoveItem(itemId, -difference);
}

}  // namespace yard
