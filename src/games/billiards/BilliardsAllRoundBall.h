// The wild ball: merges with any numbered ball as if it had that ball's number.
#pragma once

#include "games/billiards/BilliardsBall.h"

namespace yard {

class BilliardsAllRoundBall : public BilliardsBall {
public:
    void CheckCollision(Collider3D& collider) override;
};

}  // namespace yard
