#include "BuildingScript.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "View.h"
#include "content/building/world/Lot.h"

namespace yard {
namespace {

using Json = nlohmann::ordered_json;

/// The part of the screen that the bars leave free, where the whole screen runs from -1 to 1.
constexpr Rect kFreeScreen{{-0.9f, -0.5f}, {0.9f, 0.68f}};
/// Of the height that a view has to spare, this share goes to the sky.
constexpr float kSkyShare = 0.85f;
/// Any nearer, and a small building would be seen without its surroundings.
constexpr float kLeastDistance = 20;
constexpr float kDistanceStep = 0.1f;

/// The heights are shares of the finished building's.
struct Band {
    float from;
    float seesUpTo;
    float pitch;
};

constexpr Band kBands[] = {{0, 0.5f, 24}, {0.25f, 0.8f, 22}, {0.5f, 1, 20}};

Json Text(Vec3 point) {
    return fmt::format("{:.2f},{:.2f},{:.2f}", point.x, point.y, point.z);
}

Json Route(std::initializer_list<Vec3> points) {
    Json route = Json::array();
    for (const Vec3 point : points) route.push_back(Text(point));
    return route;
}

/// The nearest place from which every point is on the free screen. All in the viewer's axes.
Vec3 Frame(const std::vector<Vec3>& points) {
    const Vec2 halfView = Vec2(Lot::kDesignAspect, 1) * std::tan(glm::radians(Lot::kFieldOfView / 2));
    for (float distance = kLeastDistance;; distance += kDistanceStep) {
        float lowest = std::numeric_limits<float>::lowest(), highest = std::numeric_limits<float>::max();
        bool fitsAcross = true;
        for (const Vec3 point : points) {
            const Vec2 seen = halfView * (point.z + distance);
            fitsAcross &= std::abs(point.x) <= seen.x * kFreeScreen.max.x;
            lowest = std::max(lowest, point.y - seen.y * kFreeScreen.max.y);
            highest = std::min(highest, point.y - seen.y * kFreeScreen.min.y);
        }
        if (fitsAcross && lowest <= highest) return {0, Lerp(lowest, highest, kSkyShare), -distance};
    }
}

Json CameraBand(const Shell& shell, const Lot& lot, const Band& band) {
    const float top = shell.Height() * band.seesUpTo;
    std::vector<Vec3> points{lot.Pile(), lot.Assembly(), lot.TruckStop()};
    for (const LaidBrick& laid : shell.bricks) {
        points.push_back({laid.position.x, std::min(laid.position.y + shell.cellSize, top), laid.position.z});
    }
    const Quat view = ViewRotation(band.pitch, Lot::kViewYaw);
    for (Vec3& point : points) point = glm::inverse(view) * point;
    return {{"y", shell.Height() * band.from},
            {"offset", Text(view * Frame(points))},
            {"euler", Text({band.pitch, Lot::kViewYaw, 0})}};
}

/// Just inside a tunnel; `side` is -1 or 1.
Vec3 InTunnel(float side, float laneZ) {
    return {side * (Lot::kTunnelX + 1.2f), 0, laneZ};
}

Json Delivery(Vec3 stop) {
    return {{"comePath", Route({InTunnel(1, stop.z), stop})}, {"leavePath", Route({InTunnel(-1, stop.z)})}};
}

Json Workers(const Lot& lot) {
    const Vec3 across(0, 0, 0.45f);
    return {
        {"assembly", Text(lot.Assembly())},
        {"birckPath", Route({lot.Yard(-1.1f) - across, lot.Yard(-0.3f)})},
        {"patrol", Route({lot.Yard(-2.6f) - across, lot.Yard(-3.4f), lot.Yard(-2.2f) + across, lot.Yard(-1) + across,
                          lot.Yard(-0.4f), lot.Yard(-0.8f) - across, lot.Yard(-1.5f) - across})}};
}

/// He hovers above the pile, turned enough for the player to see his face.
Json Superman(const Lot& lot) {
    const Vec3 post = lot.Pile() + Vec3(0.7f, 1.7f, 0);
    return {{"comePath", Route({post + Vec3(-14, 5, -4), post + Vec3(-4, 0.5f, -1), post})},
            {"leavePath", Route({post + Vec3(0.5f, 3, 0), post + Vec3(10, 9, 4)})},
            {"angle", -110}};
}

/// Both streams have the same period, so their cars never meet.
Json Traffic(const Lot& lot) {
    Json streams = Json::array();
    for (const float delay : {0.5f, 4.5f}) {
        streams.push_back({{"tids", {5, 6, 7}},
                           {"delay", delay},
                           {"delta", 3},
                           {"patrol", Route({InTunnel(-1, lot.FarLaneZ()), InTunnel(1, lot.FarLaneZ())})}});
    }
    return streams;
}

}  // namespace

std::string ScriptOf(const Shell& shell) {
    const Lot lot(shell.bounds);
    Json bands = Json::array();
    for (const Band& band : kBands) bands.push_back(CameraBand(shell, lot, band));
    const Json script{{"BuildInfo", {{"dir", 0}, {"pos", Text({})}}},
                      {"BrickpileInfo", {{"dir", 0}, {"pos", Text(lot.Pile())}}},
                      {"WorkerInfo", Workers(lot)},
                      {"BusInfo", Delivery(lot.BusStop())},
                      {"TruckInfo", Delivery(lot.TruckStop())},
                      {"SuperManInfo", Superman(lot)},
                      {"AdSuperManInfo", Superman(lot)},
                      {"CameraPos", Text({})},
                      {"CameraInfo", bands},
                      {"Ciziten", Traffic(lot)}};
    return script.dump(2);
}

}  // namespace yard
