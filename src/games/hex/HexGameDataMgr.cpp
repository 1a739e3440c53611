#include "games/hex/HexGameDataMgr.h"

#include <utility>

#include "core/helpers/Saturate.h"
#include "core/io/CLog.h"
#include "core/io/Json.h"
#include "core/io/StoredText.h"
#include "engine/system/Time.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "gamedata/tables/ValueId.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/board/ChessBoardMgr.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/tools/PlaneCtr.h"
#include "platform/BISDKMgr.h"

namespace yard {

BOOST_DESCRIBE_STRUCT(HexInfoRecord, (), (id, lvIndex))
BOOST_DESCRIBE_STRUCT(HexRoundChessRecord, (), (id, isLvUp, combo, viceId))
BOOST_DESCRIBE_STRUCT(HexRoundRecord, (), (checks, recheck, merges, planeChess, miniPlaneChess))
BOOST_DESCRIBE_STRUCT(HexRecord, (), (HexInfoRecords, Round))

namespace {

constexpr std::string_view kBoardKey = "hexList";

}  // namespace

void HexGameDataMgr::InitData() {
    for (StoredInt* value : {&m_maxGameLevel, &m_chessOneLvIndex, &m_chessTwoLvIndex, &m_chessDir,
                             &m_planePlacedChessId, &m_firstEnterGame, &m_firstTriggerPlane, &m_firstShowPlanePop,
                             &m_firstCreateDoubleChess, &m_noviceProtection}) {
        value->Load();
    }
    for (StoredInt* count : {&m_score, &m_bestScore, &m_exp, &m_hummerUseCount, &m_refreshUseCount, &m_flyUseCount,
                             &m_allPlacedChessCount, &m_stagePlacedChessCount}) {
        count->LoadCount();
    }
    for (StoredInt* level : {&m_ScoreLevel, &m_gameLevel, &m_startLevel, &m_currentMaxComLv}) level->LoadOrdinal();
    if (GameLevel() >= MaxGameLevelInt) m_gameLevel.Set(MaxGameLevelInt);
    _LoadRecord();
}

void HexGameDataMgr::_LoadRecord() {
    ReadStoredText(kBoardKey, "fail to read record from local ", [this](const std::string& text) {
        m_record = {};
        m_record = FromJsonText<HexRecord>(text);
    });
}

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

bool HexGameDataMgr::OnCombine(int lvIndex, int combo) {
    m_exp.Set(Saturate::Add(Exp(), 1));
    setScore(Saturate::Add(Score(), lvIndex * combo));
    if (Exp() < CurrentLevelConfig->exp) return false;

    m_ScoreLevel.Set(Saturate::Add(ScoreLevel(), 1));
    m_exp.Set(0);
    RefreshConfigData();
    HexGameEventMgr::instance().FireEvent(HexGameEventType::HexLevelUp);
    HexScoreLevelStartTime = Time::Now();
    return true;
}

void HexGameDataMgr::GameLvUp() {
    BISDKMgr::instance().TraceEvent(BIEventType::HexStageSuccess, {GameLevel()});
    m_stagePlacedChessCount.Set(0);
    m_gameLevel.Set(std::min(GameLevel() + 1, MaxGameLevelInt));
    m_maxGameLevel.Set(std::max(GameLevel(), MaxGameLevel()));
    RefreshConfigData();
    BISDKMgr::instance().TraceEvent(BIEventType::HexStageStart, {GameLevel()});
    HexGameLevelStartTime = Time::Now();
    if (const auto plane = InstanceGetter<PlaneCtr>::instance()) plane->RefreshTriggerPlaneNum();
}

void HexGameDataMgr::RefreshHexRecord(const std::map<int, HexInfo>& board, std::optional<HexRoundRecord> round) {
    m_record.HexInfoRecords.clear();
    m_record.Round = std::move(round);
    for (const auto& [id, info] : board) {
        if (info.chess && !info.chess->isHammered) m_record.HexInfoRecords.push_back({id, info.chess->LvIndex});
    }
    Prefs::SetString(kBoardKey, ToJsonText(m_record));
}

float HexGameDataMgr::ExpAmount() const {
    return CurrentLevelConfig ? static_cast<float>(Exp()) / static_cast<float>(CurrentLevelConfig->exp) : 0;
}

void HexGameDataMgr::setCurrentMaxComLv(int level) {
    if (!m_currentMaxComLv.Set(level)) return;
    if (const auto spawner = InstanceGetter<ChessSpawner>::instance()) spawner->RefreshDifficult();
}

void HexGameDataMgr::CountPlacedChess() {
    m_allPlacedChessCount.Set(Saturate::Add(HexAllPlacedChessCount(), 1));
    m_stagePlacedChessCount.Set(Saturate::Add(HexStagePlacedChessCount(), 1));
}

void HexGameDataMgr::_SetBagCount(int itemId, int count) {
    BagDataMgr& bag = BagDataMgr::instance();
    const int difference = count - bag.GetItemCnt(itemId);
    difference > 0 ? bag.AddItem(itemId, difference) : bag.RemoveItem(itemId, -difference);
}

}  // namespace yard
