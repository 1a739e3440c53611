// Whether the two worker upgrades can be bought; the logic world carries them out.
#pragma once

#include "building/economy/UpgradeTrack.h"
#include "gamedata/tables/Configs.h"

namespace yard {

class WorkerLevelUpChecker : public Singleton<WorkerLevelUpChecker> {
public:
    CheckLevelUpState CanWorkerCountLvUp() const { return UpgradeTrack::WorkerCount().Check(); }
    CheckLevelUpState CanWorkerAttrLvUp() const { return UpgradeTrack::WorkerAttr().Check(); }
    bool isMaxCntLv(int lv) const { return Worker_countlvConfigManager::instance().IsLastLevel(lv); }
    bool isMaxAttrLv(int lv) const { return Worker_attrlvConfigManager::instance().IsLastLevel(lv); }
};

}  // namespace yard
