/*
 * Pairs each track's level in the building record with its table row, and turns the row and the
 * player's coins into one answer on whether the upgrade can be bought. The values are a snapshot:
 * after a level-up the track must be fetched again.
 */
#include "building/economy/UpgradeTrack.h"

#include "building/economy/GlobalOperater.h"
#include "building/save/BuildingSaveDataGetter.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

template <class Row>
UpgradeTrack TrackAt(int level) {
    const auto& table = ConfigManager<Row>::instance();
    return {.gold = table.Require(level).gold, .isMax = table.IsLastLevel(level)};
}

}  // namespace

UpgradeTrack UpgradeTrack::WorkerAttr() {
    return TrackAt<Worker_attrlvConfig>(BuildingRecord().workerAttrLv);
}

UpgradeTrack UpgradeTrack::WorkerCount() {
    return TrackAt<Worker_countlvConfig>(BuildingRecord().workerCntLv);
}

UpgradeTrack UpgradeTrack::GoldEarning() {
    return TrackAt<Gold_earninglvConfig>(BuildingRecord().goldEarningLv);
}

CheckLevelUpState UpgradeTrack::Check() const {
    // Asked before the price, since the last row has a price too and could otherwise pass as
    // affordable.
    if (isMax) return CheckLevelUpState::max;
    return GlobalOperater::coin() < gold ? CheckLevelUpState::failed : CheckLevelUpState::success;
}

}  // namespace yard
