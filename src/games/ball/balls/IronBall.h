// The ball that vanishes at its first contact and kicks the whole board upward.
#pragma once

#include "games/ball/balls/Ball.h"

namespace yard {

class IronBall : public Ball {
protected:
    void OnCollisionEnterBall(Collider2D& other) override;
};

}  // namespace yard
