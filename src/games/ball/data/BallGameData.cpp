#include "games/ball/data/BallGameData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/io/Json.h"
#include "core/io/StoredCheck.h"
#include "core/io/StoredText.h"
#include "engine/system/Log.h"
#include "gamedata/PlayerLevel.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/balls/BallSpawner.h"

namespace yard {

BOOST_DESCRIBE_STRUCT(BallGameRecordData, (), (id, x, y, hasPlane, model))
BOOST_DESCRIBE_STRUCT(BallRecord, (), (m_listBalls))

namespace {

/// Three decimals, halves to even; adding zero turns -0 into 0.
std::string CoordinateText(float value) {
    return fmt::format("{}", std::nearbyint(static_cast<double>(value) * 1000) / 1000 + 0.0);
}

/// One unreadable entry costs one ball, not the board.
BallRecord ReadBoard(const std::string& text, StoredCheck& check) {
    BallRecord record;
    for (const Json& entry : ParseJson(text).at("m_listBalls").get<std::vector<Json>>()) {
        try {
            record.m_listBalls.push_back(FromJson<BallGameRecordData>(entry));
        } catch (const JsonError& error) {
            check.Reject(fmt::format("a stored ball is left out: {}", error.what()));
        }
    }
    return record;
}

/// Leaves out each ball whose number the ball table lacks, and brings each model within those that its number may
/// have on this stage's board.
void CheckBoard(BallRecord& record, StoredCheck& check) {
    std::erase_if(record.m_listBalls, [&check](const BallGameRecordData& ball) {
        if (BallConfigManager::instance().GetConfig(ball.id)) return false;
        check.Reject(fmt::format("a stored ball of number {}, which no ball has, is left out", ball.id));
        return true;
    });
    for (BallGameRecordData& ball : record.m_listBalls) {
        if (!ball.model || BallSpawner::IsSpecialBall(ball.id)) continue;
        const auto [smallest, largest] = BallSpawner::ModelsOf(ball.id);
        ball.model = check.Bound(fmt::format("a stored ball of number {} has the model", ball.id), *ball.model,
                                 smallest, largest);
    }
}

}  // namespace

BallGameRecordData::BallGameRecordData(int ballId, Vec2 position, bool carriesPlane, std::optional<int> modelId)
    : id(ballId),
      x(CoordinateText(position.x)),
      y(CoordinateText(position.y)),
      hasPlane(carriesPlane),
      model(modelId) {}

bool BallGameData::ReadFromLocal() {
    m_level.LoadInRange(1, PlayerLevel::kHighest, 1);
    for (StoredInt* value : {&m_lockBallCfgId, &m_difficulty}) value->LoadOrdinal();
    // The level at the end of the last run; the game-over window pays for the levels since.
    m_startLevel.LoadInRange(1, level(), 1);
    for (StoredInt* value :
         {&m_bestUnlockBallCfgId, &m_nextBallId, &m_spawnState, &m_hasPlane, &m_usePlaneTipGuide, &m_lastPlaneType}) {
        value->Load();
    }
    for (StoredInt* count : {&m_score, &m_bestScore, &m_mergeBallPlane, &m_ignorDeathPlaneCount, &m_totalPlaneCnt}) {
        count->LoadCount();
    }
    // Each merge that fills the level's need levels up and spends it.
    const auto& levels = LevelConfigManager::instance();
    const LevelConfig* need = levels.GetConfig(std::min(level(), levels.Count()));
    m_exp.LoadInRange(0, need && need->exp > 0 ? need->exp - 1 : std::numeric_limits<int>::max(), 0);

    m_ballRecord = {};
    StoredCheck check = StoredCheck::OfPref(kBallListKey);
    const bool isReadable = ReadStoredText(kBallListKey, "fail to read record from local ",
                                           [&](const std::string& text) { m_ballRecord = ReadBoard(text, check); });
    CheckBoard(m_ballRecord, check);
    return isReadable;
}

void BallGameData::SaveBallList(const std::vector<Ref<Ball>>& balls) {
    m_ballRecord.m_listBalls.clear();
    for (const Ref<Ball>& ball : balls) {
        if (!ball || !ball->balldata()) continue;
        const int model = ball->modelId();
        m_ballRecord.m_listBalls.emplace_back(
            ball->id(), ball->Object().LocalPosition(), ball->hasPlane(),
            model != BallSpawner::ModelOf(ball->id()) ? std::optional(model) : std::nullopt);
    }
    Prefs::SetString(kBallListKey, ToJsonText(m_ballRecord));
}

}  // namespace yard
