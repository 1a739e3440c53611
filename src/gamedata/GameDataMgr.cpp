/*
 * Brings up the shared state at start: tables first, then the stored records, then the vibration
 * check. Afterwards it tracks which game is running and answers questions that need several
 * sources, such as the time to the next refill. An exception during loading ends the start as a
 * `FatalError` with the same message.
 */
#include "gamedata/GameDataMgr.h"

#include "building/economy/UpgradeTrack.h"
#include "building/save/BuildingSaveDataGetter.h"
#include "core/helpers/EnumName.h"
#include "core/helpers/Saturate.h"
#include "core/helpers/Utility.h"
#include "core/io/CFileSystem.h"
#include "engine/system/Device.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/SkinDataMgr.h"
#include "gamedata/tables/CDataManager.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/hex/HexGameDataMgr.h"
#include "meta/offers/ActivityCaster.h"
#include "meta/results/PromisedRewards.h"

namespace yard {
namespace {

constexpr std::int64_t kSecondsPerDay = Clock::kTicksPerDay / Clock::kTicksPerSecond;

}  // namespace

void GameDataMgr::Init() {
    try {
        // Must come before the records: reading them may begin a new day, which takes its ad count
        // from the tables.
        _LoadTables();
        _LoadStoredRecords();
    } catch (const std::exception& error) {
        throw FatalError(error.what());
    }
    CheckVibrationEnable();
}

void GameDataMgr::_LoadTables() {
    CFileSystem::BaseDir() = Files::SaveDir();
    CFileSystem::BackupBaseDir() = Files::AssetDir();
    CDataManager::ReladAll();

    // Asked for on every start, so that a table without them does not pass today and fail tomorrow.
    GameValueGetter::Require(ValueId::kDiamondAdsPerDay);
    SkinConfigManager::instance().Require(SkinDataMgr::Def_Ball_Skin);
    SkinConfigManager::instance().Require(SkinDataMgr::Def_Hex_Skin);
}

void GameDataMgr::_LoadStoredRecords() {
    m_gameData.ReadFromLocal();
    BagDataMgr::instance().Init();
    SkinDataMgr::instance().Init();
    BallGamDataMgr::instance().Init();
    HexGameDataMgr::instance().Init();
    BuildingSaveDataGetter::instance().Load();
    // The member is set before `Init` runs, so code reached from there can already find the
    // caster.
    activityCaster = std::make_shared<ActivityCaster>();
    activityCaster->Init();
    PromisedRewards::HonourAtStart();
}

MainGameTypeDefine GameDataMgr::gameLocation() const {
    Log::Info("{}", EnumName(m_gameLocation));
    return m_gameLocation;
}

void GameDataMgr::setGameLocation(MainGameTypeDefine location) {
    if (location == m_gameLocation) return;
    m_gameLocation = location;
    // This call ignores the home location and anything below it, so the stored last game can
    // differ from `m_gameLocation`.
    m_gameData.setPreLocation(location);
}

void GameDataMgr::CheckVibrationEnable() {
    m_isSupportVibration = Device::Facts().supportsVibration;
}

int GameDataMgr::GetRefreshDiamondAdTime() const {
    // In double, which is exact for every real date and cannot overflow whatever the save holds.
    const auto lastDay = static_cast<double>(m_gameData.LastLoginDay());
    // The stored day's start plus one day, minus now: at 18:00 on that day 86400 - 64800 leaves
    // 21600 seconds, and from midnight on the result is 0 or less. Extreme differences stop at the
    // limits of int.
    return Saturate::ToInt(lastDay + static_cast<double>(kSecondsPerDay - Utility::LocalSeconds()));
}

bool GameDataMgr::CanUpgradeBuildingParam() const {
    // One track whose check succeeds is enough.
    return std::ranges::count(UpgradeTrack::All(), CheckLevelUpState::success, &UpgradeTrack::Check) > 0;
}

}  // namespace yard
