/*
 * Holds the board list, the merge counts and the saved record, and applies what each game event
 * changes in them. A merge comes through OnMergeBall, which adds experience and score, then may
 * raise the level and the difficulty. AddBall and RemoveBall store the board at once, so the save
 * follows the list. Clearing a stage goes through OnLockBall, and a lost run through
 * OnBallGameFailed and then ReplayGame; level and experience outlive the run.
 */
#include "games/ball/data/BallGamDataMgr.h"

#include "core/events/GameEventMgr.h"
#include "core/helpers/Saturate.h"
#include "engine/system/Time.h"
#include "gamedata/PlayerLevel.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "games/ball/BallContainerCtrller.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/SpawnBallWeightDataMgr.h"
#include "platform/BISDKMgr.h"

namespace yard {

void BallGamDataMgr::Init() {
    SpawnBallWeightDataMgr::instance().Init();
    m_dicMergedBallCount.clear();
    m_ballBiData.m_startTime = m_ballBiData.m_startLevelTime = Time::Now();
    ReadGameBallSaveData();
}

bool BallGamDataMgr::HasGameRecord() const {
    return Prefs::HasKey(BallGameData::kNextBallIdKey);
}

int BallGamDataMgr::unlockBallId() const {
    const BallunlockConfig* stage = BallunlockConfigManager::instance().GetConfig(lockBallConfigId());
    return stage ? stage->unlock_ball_id : 0;
}

int BallGamDataMgr::GetMergerdBallCount(int id) const {
    const auto found = m_dicMergedBallCount.find(id);
    return found == m_dicMergedBallCount.end() ? 0 : found->second;
}

const LevelConfig* BallGamDataMgr::CurrentLevelConfig() const {
    const auto& levels = LevelConfigManager::instance();
    // Level 60 in a table of 50 rows reads row 50, which relies on the ids running from 1 without
    // gaps.
    return levels.GetConfig(std::min(m_ballGameData.level(), levels.Count()));
}

void BallGamDataMgr::AddBall(Ball& ball) {
    m_listBall.push_back(ball);
    // A special ball's id is no number: it must not end the start protection or show in analytics.
    if (!ball.IsSpecial()) m_maxBallId = std::max(m_maxBallId, ball.id());
    SaveBallList();
}

void BallGamDataMgr::RemoveBall(Ball& ball) {
    // Entries whose ball no longer exists are swept out along the way.
    std::erase_if(m_listBall, [&](const Ref<Ball>& listed) { return !listed || listed.Get() == &ball; });
    SaveBallList();
}

void BallGamDataMgr::SwitchBallContainer() {
    SceneObject& ballRoot = *BallContainerCtrller::instance().curBallContainer().m_ballRoot;
    for (const Ref<Ball>& ball : m_listBall) {
        if (ball) ball->Object().SetParent(&ballRoot);
    }
}

std::map<int, BallGamDataMgr::Balls> BallGamDataMgr::GetDicBalls() const {
    std::map<int, Balls> groups;
    for (const Ref<Ball>& ball : m_listBall) {
        if (ball && ball->balldata()) groups[ball->id()].push_back(ball);
    }
    return groups;
}

BallGamDataMgr::Pairs BallGamDataMgr::GetAutoMergeDicBalls() const {
    const int mostPairs = GameValueGetter::RequireInt(ValueId::kAutoMergePairs);
    Pairs pairs;
    for (const auto& [id, balls] : GetDicBalls()) {
        // Each group is cut into fixed pairs, first with second, third with fourth, and an odd
        // last ball is left out. A pair with a merging ball is passed over whole: of five balls
        // with the second merging, only the third and fourth are returned.
        for (std::size_t i = 0; i + 1 < balls.size() && !balls[i]->IsSpecial(); i += 2) {
            if (balls[i]->mergingFlag() || balls[i + 1]->mergingFlag()) continue;
            pairs.push_back({balls[i], balls[i + 1]});
            if (std::ssize(pairs) >= mostPairs) return pairs;
        }
    }
    return pairs;
}

void BallGamDataMgr::OnSpawnNewBall(int nextBallId) {
    m_ballGameData.setNextBallId(nextBallId);
    SaveBallList();
    ++m_ballBiData.m_spawnBallAll;
    ++m_ballBiData.m_spawnBallStage;
}

void BallGamDataMgr::OnMergeBall(int id, int combo) {
    m_ballGameData.setExp(Saturate::Add(m_ballGameData.exp(), 1));
    // Making a 6 with a combo of 3 adds 3 * 5 = 15.
    m_ballGameData.setScore(Saturate::Add(m_ballGameData.score(), combo * (id - 1)));
    m_maxBallId = std::max(m_maxBallId, id);
    // Done before the event, so that its listeners read the new level.
    _CheckLevelUp();
    GameEventMgr::instance().FireEvent(GameEventType::UpdateBallUI);
    ++m_dicMergedBallCount[id];
    CheckDifficultyLevel();
}

void BallGamDataMgr::_CheckLevelUp() {
    const LevelConfig* level = CurrentLevelConfig();
    if (!level || m_ballGameData.exp() < level->exp) return;
    // What is left over counts towards the next level: 12 with 10 needed leaves 2. One call raises
    // the level once at most.
    m_ballGameData.setExp(m_ballGameData.exp() - level->exp);
    m_ballGameData.setLevel(PlayerLevel::After(m_ballGameData.level()));
    GameEventMgr::instance().FireEvent(GameEventType::BallLevelUp);
    BISDKMgr::instance().TraceEvent(BIEventType::LevelUp);
    m_ballBiData.m_startLevelTime = Time::Now();
}

void BallGamDataMgr::CheckDifficultyLevel() {
    const auto& table = SpawnballdifficultylevelConfigManager::instance();
    const SpawnballdifficultylevelConfig* row = table.GetConfig(difficultyLevel());
    // Without a following row the level stays where it is, and the counts are kept.
    if (!row || GetMergerdBallCount(row->ball_id) < row->ball_count || !table.GetConfig(row->id + 1)) return;
    setDifficultyLevel(row->id + 1);
    m_dicMergedBallCount.clear();
}

void BallGamDataMgr::OnLockBall() {
    // Sent before the stage number, its start time and its ball count change, so that analytics
    // can still read those of the finished stage.
    BISDKMgr::instance().TraceEvent(BIEventType::StageSuccess);
    m_ballBiData.m_startTime = Time::Now();
    m_ballBiData.m_spawnBallStage = 0;
    setLockBallConfigId(lockBallConfigId() + 1);
}

void BallGamDataMgr::OnBallGameFailed() {
    m_maxBallId = 0;
    setDifficultyLevel(1);
    // The stage reached is stored before it falls back to 1.
    m_ballGameData.setBestUnlockBallCfgId(lockBallConfigId());
    setLockBallConfigId(1);
    m_dicMergedBallCount.clear();
    m_ballGameData.setStartLevel(m_ballGameData.level());
}

void BallGamDataMgr::ReplayGame() {
    BallGameData& data = m_ballGameData;
    data.setBestScore(std::max(data.bestScore(), data.score()));
    data.setScore(0);
    data.setSpawnState(0);
    data.setDifficulty(1);
    data.setHasPlane(false);
    data.setIgnorDeathPlaneCount(0);
    data.setMergeBallPlane(0);
    data.setLastPlaneType(PlaneType2048::None);
    // ClearBalls touches only the list, so the save after it is what empties the stored board.
    ClearBalls();
    SaveBallList();
    GameEventMgr::instance().FireEvent(GameEventType::UpdateBallUI);
    m_ballBiData.m_spawnBallStage = m_ballBiData.m_spawnBallAll = m_ballBiData.m_useIronBallTimes = 0;
    m_ballBiData.m_startTime = m_ballBiData.m_startLevelTime = Time::Now();
}

void BallGamDataMgr::EndRunAndBeginTheNext() {
    OnBallGameFailed();
    ReplayGame();
}

bool BallGamDataMgr::_ArePlanesHeldBack() const {
    return m_ballGameData.lastPlaneType() == PlaneType2048::Warning &&
           m_ballGameData.ignorDeathPlaneCount() < GameValueGetter::RequireInt(ValueId::kPlaneChancesSkipped);
}

bool BallGamDataMgr::UpdateNormalPlaneData() {
    BallGameData& data = m_ballGameData;
    if (data.hasPlane()) return false;
    // Merges go on counting while planes are held back, so a plane may be due as soon as that
    // ends. With 2 chances to skip and 5 merges needed, the first two calls only use up chances
    // and the fifth answers true.
    data.setMergeBallPlane(Saturate::Add(data.mergeBallPlane(), 1));
    if (_ArePlanesHeldBack()) {
        data.setIgnorDeathPlaneCount(data.ignorDeathPlaneCount() + 1);
        return false;
    }
    const BallunlockConfig* stage = BallunlockConfigManager::instance().GetConfig(lockBallConfigId());
    data.setHasPlane(stage && data.mergeBallPlane() >= stage->plane_merge_count);
    return data.hasPlane();
}

bool BallGamDataMgr::UpdateWarningPlaneData() {
    // Being held back here uses up no chance; UpdateNormalPlaneData does that.
    if (m_ballGameData.hasPlane() || _ArePlanesHeldBack()) return false;
    m_ballGameData.setHasPlane(true);
    m_ballGameData.setIgnorDeathPlaneCount(0);
    m_ballGameData.setMergeBallPlane(0);
    return true;
}

void BallGamDataMgr::OnUseIronBall() {
    // Counted first, so that the event can include this use.
    ++m_ballBiData.m_useIronBallTimes;
    BISDKMgr::instance().TraceEvent(BIEventType::IronBall);
}

void BallGamDataMgr::OnUseWildBall() {
    ++m_ballBiData.m_useWildBallTimes;
    BISDKMgr::instance().TraceEvent(BIEventType::WildBall);
}

}  // namespace yard
