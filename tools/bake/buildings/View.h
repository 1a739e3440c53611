// A direction to look at a building from.
#pragma once

#include "engine/system/Math.h"

namespace yard {

/// Angles are in degrees; a positive pitch looks down. The result turns the viewer's axes into the scene's.
inline Quat ViewRotation(float pitch, float yaw) {
    return glm::angleAxis(glm::radians(yaw), kUp) * glm::angleAxis(glm::radians(pitch), kRight);
}

}  // namespace yard
