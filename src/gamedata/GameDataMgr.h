// Owns the player state that all games share, and runs the start-up load.
#pragma once

#include <memory>

#include "core/access/Singleton.h"
#include "gamedata/GlobalGameData.h"

namespace yard {

class ActivityCaster;
class BilliardsCaster;

enum class DeviceQualityType { Low = 0, Normal = 1 };

class GameDataMgr : public Singleton<GameDataMgr> {
public:
    /// Loads the tables and every stored record. Whatever stops it is a `FatalError`.
    void Init();

    GlobalGameData& gameData() { return m_gameData; }
    MainGameTypeDefine gameLocation() const;
    void setGameLocation(MainGameTypeDefine location);
    DeviceQualityType deviceQualityType() const { return DeviceQualityType::Normal; }

    bool CanVirbrate() const { return m_isSupportVibration && m_gameData.forbidShake() == 0; }
    bool CanPlayVoice() const { return m_gameData.forbidVoice() == 0; }
    bool CanPlayAd() const { return m_gameData.forbidAd() == 0; }
    void SetPlayVoiceEnable(bool enable) { m_gameData.setForbidVoice(enable ? 0 : 1); }
    void SetPlayAdEnable(bool enable) { m_gameData.setForbidAd(enable ? 0 : 1); }
    void CheckVibrationEnable();
    /// Every model rates as `Normal`, so there is nothing to work out.
    void AnalysicDeviceQuality() const {}

    /// Seconds until the free-diamond videos are due for their refill; 0 or less on a new local day.
    int GetRefreshDiamondAdTime() const;
    /// Whether the coins pay for one of the building world's three upgrades that is not at its maximum.
    bool CanUpgradeBuildingParam() const;

    std::shared_ptr<BilliardsCaster> billiardsCaster;
    std::shared_ptr<ActivityCaster> activityCaster;
    /// Until the building world's main panel has first started in this run.
    bool m_isFirstEnter = true;

private:
    void _LoadTables();
    void _LoadStoredRecords();

    GlobalGameData m_gameData;
    MainGameTypeDefine m_gameLocation = MainGameTypeDefine::none;
    bool m_isSupportVibration = false;
};

}  // namespace yard
