// The ball that takes the number of the first ordinary ball it touches, and merges with it.
#pragma once

#include "games/ball/balls/ItemBall.h"

namespace yard {

class WildBall : public ItemBall {
public:
    WildBall() : ItemBall(Side::Left) {}

protected:
    void OnCollisionEnterBall(Collider2D& other) override;
};

}  // namespace yard
