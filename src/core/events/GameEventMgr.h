// The bus of the merge games, the shop and the shared player state.
#pragma once

#include "core/access/Singleton.h"
#include "core/events/MessageBus.h"

namespace yard {

// `MergerBall` carries the ball that disappeared, `UpdateTapPlaneGuide` the ball with the plane; the rest nothing.
BOOST_DEFINE_ENUM_CLASS(GameEventType, None, DragUpBall, MergerBall, BallFialed, BallLevelUp, UpdateBallUI, UnlockBall,
                        UpdateAdState, UpdateTapPlaneGuide, UpdateTapBuildingGuide, UpdateSkinShop, UseNewSkin,
                        AddDiamond, RefreshDiamondAd, ShowLevelUpFly)

class GameEventMgr : public Singleton<GameEventMgr>, public MessageBus<GameEventType> {};

}  // namespace yard
