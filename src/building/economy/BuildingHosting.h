// The building goes on rising while the player is in the merge games; time with the game closed does not count.
#pragma once

#include <cstdint>

#include "core/access/Singleton.h"

namespace yard {

class BuildingHosting : public Singleton<BuildingHosting> {
public:
    void OnLeavlBuildingScene(int id);
    /// Adds what was built meanwhile to the progress, without paying for it. True when that completes the building.
    bool OnEnterBuildingScene(int id, int& added);
    /// The elements that entering would add now; asking changes nothing.
    int GetHostingAdd(int id) const;
    /// Banks what is pending, with its coins.
    void OnGameQuit();

private:
    /// Negative when the clock was set back.
    int _PendingGain(int totalElem) const;

    /// In UTC ticks; 0 while no absence is running.
    std::int64_t leave_buildingscene_date = 0;
};

}  // namespace yard
