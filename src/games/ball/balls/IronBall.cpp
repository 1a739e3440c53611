/*
 * Whatever the collider, the ball goes to MergedDisappear first, then the container and the
 * analytics count are told.
 */
#include "games/ball/balls/IronBall.h"

#include "games/ball/BallContainerCtrller.h"
#include "games/ball/data/BallGamDataMgr.h"

namespace yard {

void IronBall::OnCollisionEnterBall(Collider2D&) {
    SetBallState(BallState::MergedDisappear);
    BallContainerCtrller::instance().UseIronBall();
    BallGamDataMgr::instance().OnUseIronBall();
}

}  // namespace yard
