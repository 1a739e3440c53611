/*
 * Holds the billiards progress in memory and carries it to and from a JSON save. Prepare builds
 * the one shared caster on first use, and Init fills it from the file, checking values against
 * their ranges and the tables. During play BilliardsMgr changes it through UpdateData and the
 * setters, which tell the screen to refresh, and hands it the ball positions before SaveData
 * writes them. A run counts as alive while shots are left: this decides both whether Init restores
 * it and whether SaveData may write.
 */
#include "games/billiards/BilliardsCaster.h"

#include <cmath>
#include <limits>

#include "building/BuildingManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "core/io/CLog.h"
#include "core/io/Json.h"
#include "core/io/StoredCheck.h"
#include "engine/system/Files.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/PlayerLevel.h"
#include "gamedata/tables/CDataManager.h"
#include "gamedata/tables/Configs.h"
#include "games/billiards/BilliardConfig.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

// Boost.Describe shows generic code only the members named here, so a new saved field must be
// added to these lists as well as to its struct.
BOOST_DESCRIBE_STRUCT(BallPosData, (), (id, x, y, z))
BOOST_DESCRIBE_STRUCT(BallPosDatas, (), (m_listBalls))
BOOST_DESCRIBE_STRUCT(BilliardsSaveData, (),
                      (_curBarrier, _curLv, _curExp, _curScore, _maxScore, _curShootCount, _lastPlayerlv, _bombCount,
                       _allRoundCount, isFirstShoot, curBarrierShootedCount, totalShootedCount, _ballPosDatas,
                       _launchBallId))

namespace {

void RefreshScreen() {
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_UpdateBilliardsBallUI);
}

/// A ball that the table could hold: a known id at a real place.
bool MakesSense(const BallPosData& ball) {
    const bool isKnown = BilliardsballConfigManager::instance().GetConfig(ball.id) != nullptr;
    return isKnown && std::isfinite(ball.x) && std::isfinite(ball.y) && std::isfinite(ball.z);
}

/// Checks a value of the file against its sound range, by the one rule for stored values.
template <class Number>
Number Bound(StoredCheck& check, std::string_view what, Number value, Number lowest,
             Number highest = std::numeric_limits<Number>::max()) {
    return check.Bound(fmt::format("the billiards save holds {}", what), value, lowest, highest);
}

/// `ballId` when the launcher of the caster's stage could hold it, else 0.
int LaunchBallOf(const BilliardsCaster& caster, int ballId, StoredCheck& check) {
    // Needs the caster's stage and special-ball counts to be set already. On a stage drawing 1 to
    // 4 with no bombs held, a saved 3 is kept if it has a row, while a saved bomb gives 0.
    const BilliardsConfig* stage = caster.CurStageRow();
    const bool isHeld = (ballId == BilliardConfig::bombBallId && caster.BombCount() > 0) ||
                        (ballId == BilliardConfig::wildBallId && caster.AllRoundCount() > 0);
    const bool isDrawn = stage && ballId >= stage->ball_min && ballId <= stage->ball_max &&
                         BilliardsballConfigManager::instance().GetConfig(ballId) != nullptr;
    // A 0 means that no ball was waiting, so it passes without a report.
    if (ballId == 0 || isHeld || isDrawn) return ballId;
    check.Reject(fmt::format("skipped a saved billiards ball on the launcher that makes no sense: id {}", ballId));
    return 0;
}

/// The run that the file holds, whose shots are left.
void ReadRun(BilliardsCaster& caster, const BilliardsSaveData& save, StoredCheck& check) {
    caster.curBarrier = Bound(check, "a stage of", save._curBarrier, 1);
    caster.curScore = Bound(check, "a score of", save._curScore, 0);
    // Taken as it stands, because Init calls this only after its check of the same value gave more
    // than zero.
    caster.curShootCount = save._curShootCount;
    caster.ballPosDatas.m_listBalls.clear();
    for (const BallPosData& ball : save._ballPosDatas.m_listBalls) {
        if (MakesSense(ball)) {
            caster.ballPosDatas.m_listBalls.push_back(ball);
        } else {
            // One bad ball costs only itself; the rest of the table is still restored.
            check.Reject(fmt::format("skipped a saved billiards ball that makes no sense: id {}", ball.id));
        }
    }
}

// Looks up a row by an id held to 1 up to the row count: in a table of 10 rows, 0 gives row 1 and
// 12 gives row 10.
template <class Table>
const auto* RowOrLast(const Table& table, int id) {
    // The inner max keeps the upper bound at 1 for an empty table, since std::clamp is undefined
    // when its bounds cross.
    return table.GetConfig(std::clamp(id, 1, std::max(table.Count(), 1)));
}

}  // namespace

BilliardsCaster& BilliardsCaster::Prepare() {
    std::shared_ptr<BilliardsCaster>& caster = GameDataMgr::instance().billiardsCaster;
    if (!caster) {
        // Init checks saved balls against these tables, so they must be loaded first.
        CDataManager::LoadBilliards();
        caster = std::make_shared<BilliardsCaster>();
        caster->Init();
    }
    return *caster;
}

std::filesystem::path BilliardsCaster::FilePath() {
    return Files::SaveDir() / kFileName;
}

void BilliardsCaster::Init() {
    const BilliardsSaveData save = GetSaveData();
    bsd = save;
    StoredCheck check = StoredCheck::OfFile(FilePath());
    // A fresh file holds level 0, the first.
    curLv = std::max(Bound(check, "a level of", save._curLv, 0, PlayerLevel::kHighest), 1);
    // The game over pays for the levels won since the last run.
    lastPlayerlv = Bound(check, "a last run's level of", save._lastPlayerlv, 0, curLv);
    if (Bound(check, "a count of shots left of", save._curShootCount, 0) > 0) {
        ReadRun(*this, save, check);
    } else {
        // No shots left means that no run is under way: stage, score and table start afresh, while
        // the level read above stays.
        ResetData();
    }
    // These follow the branch because ResetData sets maxScore and curExp, and the file's values
    // must win.
    maxScore = Bound(check, "a best score of", save._maxScore, 0);
    curExp = Bound(check, "an experience of", save._curExp, 0.0f);
    curBombCount = Bound(check, "a count of bomb balls of", save._bombCount, 0);
    curAllRoundCount = Bound(check, "a count of wild balls of", save._allRoundCount, 0);
    // Comes last, since LaunchBallOf reads the stage and both special counts. A new run skips it
    // and draws its own ball.
    if (save._curShootCount > 0) launchBallId = LaunchBallOf(*this, save._launchBallId, check);
}

BilliardsSaveData BilliardsCaster::GetSaveData() {
    const std::filesystem::path file = FilePath();
    if (const std::optional<std::string> text = Files::ReadSave(file)) {
        try {
            BilliardsSaveData save;
            ReadJson(ParseJson(*text), save);
            return save;
        } catch (const JsonError& error) {
            CLog::LogWarning(fmt::format("the billiards save cannot be read, a new one begins: {}", error.what()));
            // Must come before the save below, which writes a fresh record to the same path.
            Files::MoveDamagedAside(file);
        }
    }
    BilliardsSaveData fresh;
    // Written directly: while Init runs on a new caster curShootCount is still 0, so SaveData
    // would refuse.
    Files::Save(file, ToJsonText(fresh));
    return fresh;
}

bool BilliardsCaster::SaveData(int waitingBallId) {
    if (!MayWrite()) return false;
    bsd._curBarrier = curBarrier;
    bsd._curExp = curExp;
    bsd._curLv = curLv;
    bsd._curScore = curScore;
    bsd._maxScore = maxScore;
    bsd._curShootCount = curShootCount;
    bsd._lastPlayerlv = lastPlayerlv;
    // Undoes the count taken when the ball was put on the launcher. With 3 bombs held and one
    // waiting, curBombCount is 2 and the file gets 3; after loading, the bomb goes back on the
    // launcher and the count is 2 again.
    bsd._bombCount = Saturate::Add(curBombCount, waitingBallId == BilliardConfig::bombBallId ? 1 : 0);
    bsd._allRoundCount = Saturate::Add(curAllRoundCount, waitingBallId == BilliardConfig::wildBallId ? 1 : 0);
    bsd._ballPosDatas = ballPosDatas;
    bsd._launchBallId = waitingBallId;
    Files::Save(FilePath(), ToJsonText(bsd));
    return true;
}

void BilliardsCaster::ResetData() {
    // The best is raised by the game-over window; a run that ends without one keeps its score as the best all the same.
    maxScore = std::max(maxScore, curScore);
    curBarrier = 1;
    curScore = 0;
    // The same starting value as after a level-up, so progress within the level begins again
    // although the level stays.
    curExp = 1;
    curBarrierShootedCount = 0;
    totalShootedCount = 0;
    curShootCount = BilliardConfig::shootCount;
    ballPosDatas.m_listBalls.clear();
    launchBallId = 0;
}

void BilliardsCaster::UpdateData(int ballId, int combCount, bool winsStage) {
    // Two balls of 4 merged as the third of a combo add 4 * 3 = 12 points.
    curScore = Saturate::Add(curScore, Saturate::Multiply(ballId, combCount));
    if (const BilliardsplayerlevelConfig* level = GetCurLvConfig()) {
        curExp += 1;
        // Experience starts at 1 and has to pass the row's value, so a level with exp 10 takes 10
        // merges.
        if (curExp > static_cast<float>(level->exp)) {
            curExp = 1;
            curLv = PlayerLevel::After(curLv);
            WindowMgr::instance().OpenUI(WindowAssetName::BilliardsGameLevelUpUI);
        }
    }
    // Each merge gives back one shot, so a shot that makes one merge costs nothing.
    curShootCount = Saturate::Add(curShootCount, 1);
    // ballId is the number of the merged pair: a target of 5 is reached by merging two 4s.
    if (const BilliardsConfig* stage = CurStageRow(); winsStage && stage && ballId + 1 == stage->unlock_ball_id) {
        curBarrier = Saturate::Add(curBarrier, 1);
    }
    RefreshScreen();
}

const BilliardsplayerlevelConfig* BilliardsCaster::GetCurLvConfig() const {
    return RowOrLast(BilliardsplayerlevelConfigManager::instance(), curLv);
}

const BilliardsConfig* BilliardsCaster::CurStageRow() const {
    return RowOrLast(BilliardsConfigManager::instance(), curBarrier);
}

float BilliardsCaster::GetLevelUpCoin(int level) const {
    const float gold = static_cast<float>(BuildingManager::instance().GetLevelUpNeedGold());
    const BilliardsplayerlevelConfig* row = RowOrLast(BilliardsplayerlevelConfigManager::instance(), level);
    // With a gold value of 900 and a row exp of 10: 900 / 6 * 0.4 / 30 = 2, times 10 is 20, times
    // 1.5 gives 30 coins.
    return gold / 6 * 0.4f / 30 * static_cast<float>(row ? row->exp : 0) * 1.5f;
}

float BilliardsCaster::GetGameOverCoin() const {
    const float coins = GameOverCoinOf(Saturate::Subtract(curLv, lastPlayerlv));
    CLog::LogWarning(fmt::format("billiards game-over coins {}", coins));
    return coins;
}

float BilliardsCaster::GameOverCoinOf(int levels) const {
    const float gold = static_cast<float>(BuildingManager::instance().GetLevelUpNeedGold());
    // With a gold value of 900 and 2 levels won: 900 / 6 * 0.6 / 30 = 3, times 2 is 6, times 45 *
    // 0.5 gives 135 coins. No level won, or a negative difference, pays 0.
    return gold / 6 * 0.6f / 30 * static_cast<float>(std::max(levels, 0)) * 45 * 0.5f;
}

void BilliardsCaster::SetShootCount(int count) {
    // Setting 0 also closes MayWrite, so the file keeps its record from before the last shot.
    curShootCount = count;
    RefreshScreen();
}

void BilliardsCaster::SetBombCount(int count) {
    curBombCount = count;
    RefreshScreen();
}

void BilliardsCaster::SetAllRoundCount(int count) {
    curAllRoundCount = count;
    RefreshScreen();
}

}  // namespace yard
