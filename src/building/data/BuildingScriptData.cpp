/*
 * Turns a script's JSON text into routes, places and camera views, one section after another, and
 * picks the view for a height. The sections and their keys are required; just the citizen list and
 * a citizen's "ai" may be absent. Errors leave Parse as exceptions, so the caller gets a complete
 * script or none.
 */
#include "building/data/BuildingScriptData.h"

#include <algorithm>

#include "core/io/Json.h"

namespace yard {

// The described names are the struct's members, so a member added to the struct must be added here
// too, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(Y2CameraInfo, (), (y, offset, euler))

namespace {

template <class T>
void Read(const Json& object, const char* key, T& value) {
    ReadJson(object.at(key), value, MissingField::Fail);
}

template <class List>
void ReadFilled(const Json& object, const char* key, List& list) {
    Read(object, key, list);
    // Later code takes the first entry of such lists without asking, as CameraBand does with
    // front().
    if (list.empty()) throw JsonError(std::string(key) + " is empty");
}

void ReadPlace(const Json& info, float& dirY, Vec3& position) {
    Read(info, "dir", dirY);
    Read(info, "pos", position);
}

/// The visitor is made at the first point of its way in.
void ReadVisit(const Json& info, Route& comePath, Route& leavePath) {
    ReadFilled(info, "comePath", comePath);
    // Unlike the way in, the way out may be an empty list.
    Read(info, "leavePath", leavePath);
}

CitizenStaticData ReadCitizen(const Json& entry) {
    CitizenStaticData citizen;
    Read(entry, "tids", citizen.tid);
    Read(entry, "delay", citizen.delay);
    Read(entry, "delta", citizen.delta);
    ReadFilled(entry, "patrol", citizen.patrol);
    if (entry.contains("ai")) Read(entry, "ai", citizen.ai);
    return citizen;
}

}  // namespace

BuildingScriptData BuildingScriptData::Parse(std::string_view file) {
    const Json json = ParseJson(file);
    BuildingScriptData script;
    ReadPlace(json.at("BuildInfo"), script.buildDirY, script.buildPos);
    ReadPlace(json.at("BrickpileInfo"), script.brikeDirY, script.brikePos);

    const Json& workers = json.at("WorkerInfo");
    Read(workers, "assembly", script.workerAssembly);
    // Keys must match the files letter by letter, so this spelling cannot be changed on its own.
    Read(workers, "birckPath", script.getBrikePath);
    Read(workers, "patrol", script.workerPatrol);
    ReadVisit(json.at("BusInfo"), script.busComePath, script.busLeavePath);
    ReadVisit(json.at("TruckInfo"), script.truckComePath, script.truckLeavePath);

    const Json& superman = json.at("SuperManInfo");
    // Read singly rather than through ReadVisit, so this way in may be empty, while that of the ad
    // superman below may not.
    Read(superman, "comePath", script.superManComePath);
    Read(superman, "leavePath", script.superManLeavePath);
    Read(superman, "angle", script.supermanAngle);
    const Json& adSuperman = json.at("AdSuperManInfo");
    ReadVisit(adSuperman, script.adSuperManComePath, script.adSuperManLeavePath);
    Read(adSuperman, "angle", script.adSupermanAngle);

    Read(json, "CameraPos", script.cameraPos);
    ReadFilled(json, "CameraInfo", script.cameraInfos);
    // A script without this key simply gets no citizens.
    for (const Json& entry : json.value("Ciziten", Json::array())) script.citizenDatas.push_back(ReadCitizen(entry));
    return script;
}

// Finds the first band above the height and steps back one. With bands at 0, 5 and 10, a height of
// 5 gives the band at 5, and 12 finds none above and gives the last. A height below the first band
// gives the first. This relies on rising `y` and a list that is not empty.
const Y2CameraInfo& BuildingScriptData::CameraBand(float height) const {
    const auto above = std::ranges::find_if(cameraInfos, [&](const Y2CameraInfo& band) { return band.y > height; });
    return above == cameraInfos.begin() ? cameraInfos.front() : *std::prev(above);
}

}  // namespace yard
