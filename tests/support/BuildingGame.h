// The whole game, started in a building scene with a prepared record.
#pragma once

#include "building/BuildingLogicWorld.h"
#include "building/save/BuildingSaveDataGetter.h"
#include "support/Game.h"

namespace yard {

struct SiteSetup {
    static constexpr int kHighest = 1'000'000;

    int building = 1;
    /// Above 0, a solid block of that many bricks takes the place of the shipped model.
    int blockOf = 0;
    /// Negative: that many are missing.
    int progress = 0;
    int workerCntLv = 1;
    int workerAttrLv = 1;
    bool knowsTheGuide = true;
    float gameSpeed = 1;
    IVec2 screen{720, 1280};
};

class BuildingGame : public Game {
public:
    static constexpr float kBrickSize = 0.2f;
    static constexpr int kBlockSide = 20;

    /// Has not had its first frame, so files in the save folder may still replace shipped ones.
    explicit BuildingGame(const SiteSetup& setup = {});

    /// Until the logic world has entered.
    void WaitUntilEntered();
    /// Away for that long by the calendar, and back to the building under construction.
    void LeaveAndReturn(double secondsAway);
    /// Puts a file into the save folder, where it replaces the shipped one.
    void Override(const std::string& relativePath, std::string_view content) const;

    static BuildingLogicWorld& World();
    /// "building_datas/<model name>", without an extension.
    static std::string FileStem(int building);
    static std::string ShippedFile(const std::string& relativePath);
    /// The objects that stand on the building.
    static const std::vector<SceneObject*>& Standing(int building);

    template <class... T>
    static void Raise(GlobalEvents event, T... values) {
        GlobalEventDispatcher::instance().dispatchEvent(event, values...);
    }
};

}  // namespace yard
