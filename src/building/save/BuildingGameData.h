// Which building is under construction and how far, and which ones are finished or have been seen.
#pragma once

#include "building/save/BuildingSaveDataGetter.h"

namespace yard {

class BuildingGameData : public Singleton<BuildingGameData> {
public:
    int curLvID() const { return BuildingRecord().currentBuildingID; }
    void setCurLvID(int id) { BuildingRecord().currentBuildingID = id; }
    int curProgress() const { return BuildingRecord().currentBuildingProgress; }
    void setCurProgress(int elements) { BuildingRecord().currentBuildingProgress = elements; }

    bool isBuildingFinished(int id) const { return BuildingRecord().finishedBuildingIDs.Contains(id); }
    void FinishBuilding(int id) { BuildingRecord().finishedBuildingIDs.Add(id); }
    /// Since the application started.
    bool isFirstTimeEnterThisBuilding(int id) const { return !visitedInThisGameTime.Contains(id); }

    void VisitBuilding(int id) {
        visitedInThisGameTime.Add(id);
        BuildingRecord().visitedBuildingID.Add(id);
    }

private:
    IdSet visitedInThisGameTime;
};

}  // namespace yard
