/*
 * A touched ordinary ball lends its row first, so both have the same number when the base handler
 * runs; a special one just makes this ball vanish.
 */
#include "games/ball/balls/WildBall.h"

#include "games/ball/data/BallGamDataMgr.h"

namespace yard {

void WildBall::OnCollisionEnterBall(Collider2D& collider) {
    const Ball* other = Of(collider);
    if (mergingFlag() || !other || other->mergingFlag()) return;
    if (other->IsSpecial()) {
        SetBallState(BallState::MergedDisappear);
    } else {
        SetBallData(*other->balldata());
        Ball::OnCollisionEnterBall(collider);
    }
    BallGamDataMgr::instance().OnUseWildBall();
}

}  // namespace yard
