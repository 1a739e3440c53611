/*
 * Turns time away from the building scene into built elements. Leaving stamps the clock; entering
 * converts the time since then, adds it to the progress, saves, and clears the stamp so that no
 * absence counts twice. GetHostingAdd works out the same gain without changing anything. Quitting
 * goes through the entering path too, and then pays the coins that entering itself does not.
 */
#include "building/economy/BuildingHosting.h"

#include "building/data/BuildingDB.h"
#include "building/economy/GlobalOperater.h"
#include "building/economy/GoldEarningLvManager.h"
#include "building/save/BuildingGameData.h"
#include "core/helpers/Saturate.h"
#include "engine/system/Time.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

/// The last building stays the current one when it is finished, and must not be built a second time.
const BuildingData* ModelUnderConstruction(int id) {
    const auto& progress = BuildingGameData::instance();
    if (id != progress.curLvID() || progress.isBuildingFinished(id)) return nullptr;
    return BuildingDB::instance().GetModelOfBuilding(id);
}

}  // namespace

void BuildingHosting::OnLeavlBuildingScene(int) {
    leave_buildingscene_date = Clock::UtcTicks();
}

bool BuildingHosting::OnEnterBuildingScene(int id, int& added) {
    added = 0;
    // A stamp of 0 means that no absence is running, so there is nothing to add.
    const BuildingData* model = leave_buildingscene_date ? ModelUnderConstruction(id) : nullptr;
    if (!model) return false;
    const int gain = _PendingGain(model->totalElem());
    // Progress is never taken back. The absence starts afresh from the present clock, so time
    // after this still counts.
    if (gain < 0) {
        leave_buildingscene_date = Clock::UtcTicks();
        return false;
    }
    auto& progress = BuildingGameData::instance();
    progress.setCurProgress(progress.curProgress() + gain);
    BuildingSaveDataGetter::instance().Save();
    leave_buildingscene_date = 0;
    added = gain;
    // The gain is capped at the missing elements, so it cannot carry the progress past the total.
    return progress.curProgress() >= model->totalElem();
}

int BuildingHosting::GetHostingAdd(int id) const {
    const BuildingData* model = leave_buildingscene_date ? ModelUnderConstruction(id) : nullptr;
    return model ? std::max(0, _PendingGain(model->totalElem())) : 0;
}

void BuildingHosting::OnGameQuit() {
    int added = 0;
    OnEnterBuildingScene(BuildingGameData::instance().curLvID(), added);
    // `added` stays 0 when nothing was pending, and then no coins are paid.
    if (added > 0) GlobalOperater::AddCoin(GoldEarningLvManager::instance().GetEarningGold(added));
    // Entering saves only when it gets past its early returns, and before these coins are added.
    BuildingSaveDataGetter::instance().Save();
}

// With 1000 seconds away, a limit of 600 and 10 seconds a brick, 60 elements are due; if 50 of 80
// are built, only the missing 30 are returned.
int BuildingHosting::_PendingGain(int totalElem) const {
    const double away = static_cast<double>(Clock::UtcTicks() - leave_buildingscene_date) / Clock::kTicksPerSecond;
    const double counted = std::min<double>(away, GameValueGetter::GetValue(ValueId::kLongestAbsence));
    const int gain = Saturate::ToInt(counted / GameValueGetter::GetValue(ValueId::kSecondsPerHostedBrick));
    return std::min(gain, Saturate::Subtract(totalElem, BuildingGameData::instance().curProgress()));
}

}  // namespace yard
