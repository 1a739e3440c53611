#include "games/billiards/BilliardsCaster.h"

#include <cmath>
#include <limits>

#include "building/BuildingManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "core/io/CLog.h"
#include "core/io/Json.h"
#include "engine/system/Files.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/CDataManager.h"
#include "gamedata/tables/Configs.h"
#include "games/billiards/BilliardConfig.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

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

void KeepDamagedCopy(const std::filesystem::path& file) {
    const std::optional<std::filesystem::path> kept = Files::CopyDamagedAside(file);
    CLog::LogWarning(fmt::format("the billiards save holds a value out of its range; {}",
                                 kept ? "it is kept as " + kept->string() : std::string("no copy of it can be kept")));
}

/// Reads stored values into their sound range. One outside it is damage: it reads as the nearest sound value, with a
/// warning, and the file is kept aside as it was.
class SoundValues {
public:
    int Check(std::string_view what, int value, int low, int high = std::numeric_limits<int>::max()) {
        const int sound = std::clamp(value, low, std::max(low, high));
        if (sound != value) Reject(fmt::format("the billiards save holds {} {}; it reads as {}", what, value, sound));
        return sound;
    }
    float Check(std::string_view what, float value, float low) {
        const float sound = std::isfinite(value) ? std::max(value, low) : low;
        if (sound != value) Reject(fmt::format("the billiards save holds {} {}; it reads as {}", what, value, sound));
        return sound;
    }
    void Reject(std::string_view warning) {
        CLog::LogWarning(warning);
        isDamaged = true;
    }

    bool isDamaged = false;
};

/// `ballId` when the launcher of the caster's stage could hold it, else 0.
int LaunchBallOf(const BilliardsCaster& caster, int ballId, SoundValues& sound) {
    const BilliardsConfig* stage = caster.CurStageRow();
    const bool isHeld = (ballId == BilliardConfig::bombBallId && caster.BombCount() > 0) ||
                        (ballId == BilliardConfig::wildBallId && caster.AllRoundCount() > 0);
    const bool isDrawn = stage && ballId >= stage->ball_min && ballId <= stage->ball_max &&
                         BilliardsballConfigManager::instance().GetConfig(ballId) != nullptr;
    if (ballId == 0 || isHeld || isDrawn) return ballId;
    sound.Reject(fmt::format("skipped a saved billiards ball on the launcher that makes no sense: id {}", ballId));
    return 0;
}

/// The run that the file holds, whose shots are left.
void ReadRun(BilliardsCaster& caster, const BilliardsSaveData& save, SoundValues& sound) {
    caster.curBarrier = sound.Check("a stage of", save._curBarrier, 1);
    caster.curScore = sound.Check("a score of", save._curScore, 0);
    caster.curShootCount = save._curShootCount;
    caster.ballPosDatas.m_listBalls.clear();
    for (const BallPosData& ball : save._ballPosDatas.m_listBalls) {
        if (MakesSense(ball)) {
            caster.ballPosDatas.m_listBalls.push_back(ball);
        } else {
            sound.Reject(fmt::format("skipped a saved billiards ball that makes no sense: id {}", ball.id));
        }
    }
}

template <class Table>
const auto* RowOrLast(const Table& table, int id) {
    return table.GetConfig(std::clamp(id, 1, std::max(table.Count(), 1)));
}

}  // namespace

BilliardsCaster& BilliardsCaster::Prepare() {
    std::shared_ptr<BilliardsCaster>& caster = GameDataMgr::instance().billiardsCaster;
    if (!caster) {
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
    SoundValues sound;
    // A fresh file holds level 0, the first.
    curLv = std::max(sound.Check("a level of", save._curLv, 0), 1);
    // The game over pays for the levels won since the last run.
    lastPlayerlv = sound.Check("a last run's level of", save._lastPlayerlv, 0, curLv);
    if (sound.Check("a count of shots left of", save._curShootCount, 0) > 0) {
        ReadRun(*this, save, sound);
    } else {
        ResetData();
    }
    maxScore = sound.Check("a best score of", save._maxScore, 0);
    curExp = sound.Check("an experience of", save._curExp, 0.0f);
    curBombCount = sound.Check("a count of bomb balls of", save._bombCount, 0);
    curAllRoundCount = sound.Check("a count of wild balls of", save._allRoundCount, 0);
    if (save._curShootCount > 0) launchBallId = LaunchBallOf(*this, save._launchBallId, sound);
    if (sound.isDamaged) KeepDamagedCopy(FilePath());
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
            Files::MoveDamagedAside(file);
        }
    }
    BilliardsSaveData fresh;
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
    curExp = 1;
    curBarrierShootedCount = 0;
    totalShootedCount = 0;
    curShootCount = BilliardConfig::shootCount;
    ballPosDatas.m_listBalls.clear();
    launchBallId = 0;
}

void BilliardsCaster::UpdateData(int ballId, int combCount, bool winsStage) {
    curScore = Saturate::Add(curScore, Saturate::Multiply(ballId, combCount));
    if (const BilliardsplayerlevelConfig* level = GetCurLvConfig()) {
        curExp += 1;
        if (curExp > static_cast<float>(level->exp)) {
            curExp = 1;
            curLv = Saturate::Add(curLv, 1);
            WindowMgr::instance().OpenUI(WindowAssetName::BilliardsGameLevelUpUI);
        }
    }
    curShootCount = Saturate::Add(curShootCount, 1);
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
    return gold / 6 * 0.4f / 30 * static_cast<float>(row ? row->exp : 0) * 1.5f;
}

float BilliardsCaster::GetGameOverCoin() const {
    const float coins = GameOverCoinOf(Saturate::Subtract(curLv, lastPlayerlv));
    CLog::LogWarning(fmt::format("billiards game-over coins {}", coins));
    return coins;
}

float BilliardsCaster::GameOverCoinOf(int levels) const {
    const float gold = static_cast<float>(BuildingManager::instance().GetLevelUpNeedGold());
    return gold / 6 * 0.6f / 30 * static_cast<float>(std::max(levels, 0)) * 45 * 0.5f;
}

void BilliardsCaster::SetShootCount(int count) {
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
