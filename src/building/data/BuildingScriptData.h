// A building's script: where things stand in its scene, the characters' routes and the camera's views.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Math.h"

namespace yard {

using Route = std::vector<Vec3>;

/// The camera's place inside its rig, from the building height `y` on.
struct Y2CameraInfo {
    float y = 0;
    Vec3 offset{0};
    Vec3 euler{0};
};

/// One stream of passing citizens.
struct CitizenStaticData {
    /// Rows of the npc table to choose from.
    std::vector<int> tid;
    Route patrol;
    /// Seconds from the end of one citizen's route to the next citizen.
    float delta = 0;
    /// Seconds before the first.
    float delay = 0;
    /// Empty for the npc row's own.
    std::string ai;
};

struct BuildingScriptData {
    /// Reads the text of a script file; throws when it is malformed.
    static BuildingScriptData Parse(std::string_view file);

    /// The highest band that a building of this height has reached.
    const Y2CameraInfo& CameraBand(float height) const;

    float buildDirY = 0;
    Vec3 buildPos{0};
    float brikeDirY = 0;
    Vec3 brikePos{0};
    Vec3 workerAssembly{0};
    Route getBrikePath;
    Route workerPatrol;
    Route busComePath;
    Route busLeavePath;
    Route truckComePath;
    Route truckLeavePath;
    Route superManComePath;
    Route superManLeavePath;
    float supermanAngle = 0;
    Route adSuperManComePath;
    Route adSuperManLeavePath;
    float adSupermanAngle = 0;
    Vec3 cameraPos{0};
    /// In rising `y`, and never empty.
    std::vector<Y2CameraInfo> cameraInfos;
    std::vector<CitizenStaticData> citizenDatas;
};

}  // namespace yard
