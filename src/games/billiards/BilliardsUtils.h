// Making billiards balls for the current stage, and holding them still.
#pragma once

#include "engine/system/Math.h"

namespace yard {

class BilliardsBall;
class SceneObject;

namespace BilliardsUtils {

/// Null when the stage has no template for it.
BilliardsBall* GetBilliardsBall(int ballId, SceneObject& parent, Vec3 pos);
/// The height at which the ball rests on the table.
float CalBallPosYByScale(const SceneObject& ballTrans);
void FreezeAllBallsPos(bool isFreeze);

}  // namespace BilliardsUtils
}  // namespace yard
