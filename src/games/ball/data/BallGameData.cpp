#include "games/ball/data/BallGameData.h"

#include <cmath>

#include "core/io/Json.h"
#include "core/io/StoredText.h"
#include "engine/system/Log.h"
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
BallRecord ReadBoard(const std::string& text) {
    BallRecord record;
    for (const Json& entry : ParseJson(text).at("m_listBalls").get<std::vector<Json>>()) {
        try {
            record.m_listBalls.push_back(FromJson<BallGameRecordData>(entry));
        } catch (const JsonError& error) {
            Log::Warning("a stored ball is left out: {}", error.what());
            Prefs::KeepDamaged(BallGameData::kBallListKey);
        }
    }
    return record;
}

}  // namespace

BallGameRecordData::BallGameRecordData(int ballId, Vec2 position, bool carriesPlane, std::optional<int> modelId)
    : id(ballId),
      x(CoordinateText(position.x)),
      y(CoordinateText(position.y)),
      hasPlane(carriesPlane),
      model(modelId) {}

bool BallGameData::ReadFromLocal() {
    for (StoredInt* value : {&m_level, &m_lockBallCfgId, &m_difficulty, &m_startLevel}) value->LoadOrdinal();
    for (StoredInt* value :
         {&m_bestUnlockBallCfgId, &m_nextBallId, &m_spawnState, &m_hasPlane, &m_usePlaneTipGuide, &m_lastPlaneType}) {
        value->Load();
    }
    for (StoredInt* count :
         {&m_exp, &m_score, &m_bestScore, &m_mergeBallPlane, &m_ignorDeathPlaneCount, &m_totalPlaneCnt}) {
        count->LoadCount();
    }
    m_ballRecord = {};
    return ReadStoredText(kBallListKey, "fail to read record from local ",
                          [this](const std::string& text) { m_ballRecord = ReadBoard(text); });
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
