// Where things lie around a building. The baker writes the script's routes from it, and the scene lays its ground to
// fit.
#pragma once

#include "engine/system/Math.h"

namespace yard {

/// The building stands at the origin; in front of it (towards -z) come the workers' yard and then the road.
struct Lot {
    /// The camera's, vertical, on a screen of `kDesignAspect`.
    static constexpr float kFieldOfView = 38;
    static constexpr float kDesignAspect = 720.0f / 1280;
    /// Where the camera looks until it is dragged.
    static constexpr float kViewYaw = -28;
    /// The road runs along x, between tunnels this far to either side.
    static constexpr float kTunnelX = 11;
    static constexpr float kRoadWidth = 2.4f;

    /// `bounds` is a model's footprint, centred on the origin. Workers take off a tenth outside it.
    explicit Lot(Vec4 bounds) : half(Vec2(bounds.z, bounds.y) * 1.1f) {}

    float YardZ() const { return -half.y - 0.7f; }
    float RoadZ() const { return YardZ() - 0.95f - kRoadWidth / 2; }
    /// The lane of the truck and the bus, and that of the passing cars.
    float NearLaneZ() const { return RoadZ() + kRoadWidth / 4; }
    float FarLaneZ() const { return RoadZ() - kRoadWidth / 4; }
    /// A point of the yard, `along` to the right of where the first view has its middle.
    Vec3 Yard(float along) const { return {YardZ() * std::tan(glm::radians(kViewYaw)) + along, 0, YardZ()}; }
    Vec3 Pile() const { return Yard(0.7f); }
    Vec3 Assembly() const { return Yard(-2); }
    Vec3 TruckStop() const { return {Yard(3).x, 0, NearLaneZ()}; }
    Vec3 BusStop() const { return {Yard(-0.9f).x, 0, NearLaneZ()}; }

    Vec2 half;
};

}  // namespace yard
