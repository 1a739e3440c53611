// What the ball game keeps in the save: sixteen numbers and the board.
#pragma once

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/system/Math.h"
#include "gamedata/StoredInt.h"

namespace yard {

class Ball;

BOOST_DEFINE_ENUM_CLASS(PlaneType2048, None, Normal, Warning)

/// One ball of the stored board; its place is measured from its tube's ball root.
struct BallGameRecordData {
    BallGameRecordData() = default;
    BallGameRecordData(int ballId, Vec2 position, bool carriesPlane, std::optional<int> modelId = {});

    int id = 0;
    std::string x;
    std::string y;
    int hasPlane = 0;
    /// The template the ball was made from, where a ball of its number would be made from another now: a stage's
    /// target decides the sizes of the balls made in it, and the balls carried into the next stage keep theirs.
    std::optional<int> model;
};

struct BallRecord {
    std::vector<BallGameRecordData> m_listBalls;
};

class BallGameData {
public:
    static constexpr std::string_view kBallListKey = "ballList";
    static constexpr std::string_view kNextBallIdKey = "nextBallId";

    /// Answers whether there was a readable board; the numbers are read either way.
    bool ReadFromLocal();
    void SaveBallList(const std::vector<Ref<Ball>>& balls);
    /// As last written or read.
    const BallRecord& ballRecord() const { return m_ballRecord; }

    int level() const { return m_level.Get(); }
    void setLevel(int value) { m_level.Set(value); }
    int exp() const { return m_exp.Get(); }
    void setExp(int value) { m_exp.Set(value); }
    int score() const { return m_score.Get(); }
    void setScore(int value) { m_score.Set(value); }
    int bestScore() const { return m_bestScore.Get(); }
    void setBestScore(int value) { m_bestScore.Set(value); }
    /// The current stage.
    int lockBallCfgId() const { return m_lockBallCfgId.Get(); }
    void setLockBallCfgId(int value) { m_lockBallCfgId.Set(value); }
    /// The best stage, the current one included. It never falls.
    int bestUnlockBallCfgId() const { return std::max(m_bestUnlockBallCfgId.Get(), lockBallCfgId()); }
    void setBestUnlockBallCfgId(int value) { m_bestUnlockBallCfgId.Set(std::max(value, m_bestUnlockBallCfgId.Get())); }
    int nextBallId() const { return m_nextBallId.Get(); }
    void setNextBallId(int value) { m_nextBallId.Set(value); }
    int difficulty() const { return m_difficulty.Get(); }
    void setDifficulty(int value) { m_difficulty.Set(value); }
    int spawnState() const { return m_spawnState.Get(); }
    void setSpawnState(int value) { m_spawnState.Set(value); }
    /// The level at which the previous run ended.
    int startLevel() const { return m_startLevel.Get(); }
    void setStartLevel(int value) { m_startLevel.Set(value); }

    bool hasPlane() const { return m_hasPlane.Get() == 1; }
    void setHasPlane(bool value) { m_hasPlane.Set(value); }
    /// Merges counted toward the next normal plane.
    int mergeBallPlane() const { return m_mergeBallPlane.Get(); }
    void setMergeBallPlane(int value) { m_mergeBallPlane.Set(value); }
    /// Whether the plane's offer window has been shown.
    bool usePlaneTipGuide() const { return m_usePlaneTipGuide.Get() != 0; }
    void setUsePlaneTipGuide(bool value) { m_usePlaneTipGuide.Set(value); }
    /// Merges since a warning plane, which holds the next planes back.
    int ignorDeathPlaneCount() const { return m_ignorDeathPlaneCount.Get(); }
    void setIgnorDeathPlaneCount(int value) { m_ignorDeathPlaneCount.Set(value); }
    PlaneType2048 lastPlaneType() const { return static_cast<PlaneType2048>(m_lastPlaneType.Get()); }
    void setLastPlaneType(PlaneType2048 type) { m_lastPlaneType.Set(static_cast<int>(type)); }
    int totalPlaneCnt() const { return m_totalPlaneCnt.Get(); }
    void setTotalPlaneCnt(int value) { m_totalPlaneCnt.Set(value); }

    /// When the present plane appeared; not stored.
    float m_spawnPlaneTime = 0;

private:
    StoredInt m_level{"ball_level"};
    StoredInt m_exp{"ball_exp"};
    StoredInt m_score{"ball_score"};
    StoredInt m_bestScore{"ball_bestScore"};
    StoredInt m_lockBallCfgId{"lockBallCfgId"};
    StoredInt m_bestUnlockBallCfgId{"BestLockBallCfgId"};
    StoredInt m_nextBallId{kNextBallIdKey};
    StoredInt m_difficulty{"difficulty"};
    StoredInt m_spawnState{"spawnState"};
    StoredInt m_startLevel{"StartLevel"};
    StoredInt m_hasPlane{"HasPlane"};
    StoredInt m_mergeBallPlane{"MergerBallPlane"};
    StoredInt m_usePlaneTipGuide{"UsePlaneTipGuide"};
    StoredInt m_ignorDeathPlaneCount{"IgnorPlaneCnt"};
    StoredInt m_lastPlaneType{"PlaneType"};
    StoredInt m_totalPlaneCnt{"TotalPlaneCnt"};
    BallRecord m_ballRecord;
};

}  // namespace yard
