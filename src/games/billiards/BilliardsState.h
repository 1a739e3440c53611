// The steps of the billiards game, from building the board to the stage-clear show.
#pragma once

#include <boost/describe/enum.hpp>

namespace yard {

BOOST_DEFINE_ENUM_CLASS(BilliardsState, Init, InitTarget, TargetUp, TargetDown, InitLaunch, WaitShoot, Shoot,
                        WaitLaunch, Clear, Over, Up, BallsUp, TargetPar, PlaneStart, BallsDown, PlaneOver, WaitPlane)

}  // namespace yard
