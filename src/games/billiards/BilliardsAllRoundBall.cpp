#include "games/billiards/BilliardsAllRoundBall.h"

#include "core/events/GlobalEventDispatcher.h"
#include "games/billiards/BilliardConfig.h"

namespace yard {

// The pair becomes the other's number + 1 where the wild ball was. Both leave together, as in any merge.
void BilliardsAllRoundBall::CheckCollision(Collider3D& touched) {
    BilliardsBall* other = Of(touched);
    if (!other || !isUsing || !isInTriggerArea || !other->isInTriggerArea) return;
    if (BilliardConfig::IsSpecialBall(other->ballId) || isTriggered || other->isTriggered || !CanMergeNow()) return;
    isTriggered = other->isTriggered = true;
    const Vec3 velocity = FasterVelocity(*this, *other);
    const Vec3 place = Object().LocalPosition();
    const int id = other->ballId;
    other->Store();
    Store();
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_CombNewBilliardsBall, id, velocity, place);
}

}  // namespace yard
