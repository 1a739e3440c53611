// The ball game's constants and tuning values.
#pragma once

#include <string_view>

#include "core/access/SingletonMono.h"
#include "gamedata/BagDataMgr.h"

namespace yard {

class BallGlobalConfigMgr : public SingletonMono<BallGlobalConfigMgr> {
public:
    static constexpr int m_ironBallId = 10000;
    static constexpr int m_wildBallId = 10001;
    static constexpr int m_autoMergeBallId = 10002;
    static constexpr std::string_view PlayerBall_Tag = "PlayerBall";
    static constexpr std::string_view SpawnedBall_Tag = "SpawnedBall";
    static constexpr int WildBallItemId = BagDataMgr::kWildBallItemId;
    static constexpr int AutoMergeItemId = BagDataMgr::kAutoMergeItemId;
    static constexpr std::string_view AutoMergeFail = "Can't use this item now!";
    static constexpr std::string_view NoRoomTip = "No room here!\nAim at a gap or the same number.";

    float m_fallDownForce = 5;
    // The two speeds are distances for each physics step.
    float m_movingTargetSpeed = 0.1f;
    float m_movingToLockBallSpeed = 0.1f;
    float m_comboCDTime = 0.5f;
    float m_spawnBallCDTime = 0.5f;
    float m_ironBallForce = 2000;
    float m_ironBallAngle = 15;
    float m_clearBallStepTime = 0.2f;
    /// Billiards shows no interstitial up to this level.
    int m_ignoreAdLevel = 0;
    int WildBallRewardCount = 2;
    float MergeLineMoveTime = 0.8f;
    float MergeLineStepTime = 0.1f;
    int m_startProtectMaxBallId = 6;
};

}  // namespace yard
