/*
 * Makes balls from the object pool by the current stage's template number, and holds or frees the
 * balls on the table; both go through the manager's instance.
 */
#include "games/billiards/BilliardsUtils.h"

#include "games/billiards/BilliardConfig.h"
#include "games/billiards/BilliardsBall.h"
#include "games/billiards/BilliardsMgr.h"

namespace yard::BilliardsUtils {

BilliardsBall* GetBilliardsBall(int ballId, SceneObject& parent, Vec3 pos) {
    const int number = BilliardsMgr::instance().TemplateOf(ballId);
    if (number == 0) return nullptr;
    const std::string path = BilliardConfig::ballResPath + std::to_string(number);
    return ObjectCachePool::instance().OcpNew<BilliardsBall>(path, parent, pos);
}

float CalBallPosYByScale(const SceneObject& ballTrans) {
    const auto* sphere = ballTrans.Get<SphereCollider3D>();
    // Scale times collider radius: a radius of 0.5 at scale 1.2 gives 0.6, and a ball without a
    // sphere collider gives 0.
    return ballTrans.LocalScale().x * (sphere ? sphere->radius : 0);
}

void FreezeAllBallsPos(bool isFreeze) {
    for (BilliardsBall* ball : BilliardsMgr::instance().TableBalls()) {
        ball->Object().SetLocalRotation(Quat(1, 0, 0, 0));
        ball->rd->frozen = isFreeze ? Freeze::All : Freeze::None;
    }
}

}  // namespace yard::BilliardsUtils
