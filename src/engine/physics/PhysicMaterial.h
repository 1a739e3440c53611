// How a surface meets others, as an asset that many colliders can share by its path.
#pragma once

#include "engine/resources/Asset.h"

namespace yard {

class PhysicMaterial : public Asset {
public:
    PhysicMaterial(float surfaceFriction, float surfaceBounciness)
        : friction(surfaceFriction), bounciness(surfaceBounciness) {}

    /// Colliders that touch have the product of their frictions and the product of their bouncinesses.
    float friction;
    float bounciness;
};

}  // namespace yard
