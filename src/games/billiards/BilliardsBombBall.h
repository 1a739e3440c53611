// The bomb ball: pushes every ball near it away and vanishes.
#pragma once

#include "games/billiards/BilliardsBall.h"

namespace yard {

class BilliardsBombBall : public BilliardsBall {
public:
    void CheckCollision(Collider3D& collider) override;
};

}  // namespace yard
