/*
 * Sets off the bomb ball at its first touch of another ball: pushes the bodies around it, shows
 * the effect and stores the bomb. It replaces the merge rule of the base class and is reached
 * through the same contact callbacks, but does not ask CanMergeNow.
 */
#include "games/billiards/BilliardsBombBall.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "games/billiards/BilliardConfig.h"
#include "games/billiards/BilliardsMgr.h"
#include "platform/device/VirbrateHandler.h"

namespace yard {
namespace {

constexpr Shake kBlastShake{.seconds = 1, .strength = 0.2f, .vibrato = 18, .randomness = 90};

}  // namespace

// Farther balls are pushed harder: the push is the offset itself, not its direction.
void BilliardsBombBall::CheckCollision(Collider3D& touched) {
    const BilliardsBall* other = Of(touched);
    // Both must be in play or both out of it, so a bomb waiting on the launcher ignores the table.
    if (!other || !isUsing || isTriggered || other->isInTriggerArea != isInTriggerArea) return;
    if (ballId != BilliardConfig::bombBallId) return;
    isTriggered = true;

    const Vec3 centre = collider->Object().Position();
    const LayerMask balls = Layer::Mask(Layer::Named(BilliardConfig::ballLayer));
    for (Collider3D* reached : Physics3D::OverlapSphere(centre, BilliardConfig::bombRadius, balls)) {
        Body3D* body = reached->AttachedBody();
        // The sphere is centred on the bomb and finds it too.
        if (!body || body == rd.Get()) continue;
        const Vec3 offset = reached->Object().Position() - centre;
        // With a force of 10, a ball 2 units away gets an impulse of 20 and one 1 unit away gets
        // 10; the height is dropped to keep the push level.
        body->AddImpulse(Vec3(offset.x, 0, offset.z) * BilliardConfig::bombForce);
    }

    Object().SetLocalRotation(Quat(1, 0, 0, 0));
    // Needs the bomb's place, so it runs before Store.
    if (BilliardsMgr* game = BilliardsMgr::Running()) game->InitMergePartical(Object(), "Bomb");
    if (Camera* camera = Camera::Main()) {
        Tweens::ShakeRotation(camera->Object(), kBlastShake).SetEase(Ease::InOutBounce);
    }
    VirbrateHandler::MidVirbrate();
    Store();
}

}  // namespace yard
