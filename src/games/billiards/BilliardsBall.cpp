/*
 * Takes a ball from the pool to the table and back, and decides what a touch does. Contacts
 * between solid balls go to CheckCollision, which stores an equal pair and dispatches
 * e_CombNewBilliardsBall; BilliardsMgr answers by making the next ball. While a winning ball flies
 * as a trigger, touches go to TriggerTargetBall instead, which ends the flight at the target. The
 * manager's billiardsState gates both paths, and the balls move it on to BallsUp and BallsDown.
 * Init must run on each ball handed out, because it clears what the last use left behind.
 */
#include "games/billiards/BilliardsBall.h"

#include "core/events/GlobalEventDispatcher.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Random.h"
#include "gamedata/tables/Configs.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/billiards/DynamicNumGenerate.h"
#include "platform/device/VirbrateHandler.h"

namespace yard {
namespace {

constexpr Shake kHitShake{.seconds = 1, .strength = 0.9f, .vibrato = 30, .randomness = 90};

}  // namespace

BilliardsBall* BilliardsBall::Of(const Collider3D& collider) {
    auto* ball = collider.Object().Get<BilliardsBall>();
    return ball && ball->isUsing ? ball : nullptr;
}

void BilliardsBall::ObjEnable(const std::string& key) {
    ObjectCache::ObjEnable(key);
    // Kept once only: a ball that has served as the target comes back enlarged, and reading its
    // scale again would make that size permanent.
    if (!m_ownScale) m_ownScale = Object().LocalScale();
    Object().SetLocalScale(*m_ownScale);
}

void BilliardsBall::Init(int id, bool inPlay, Freeze constraints) {
    ballId = id;
    isInTriggerArea = inPlay;
    // Flight, jump and launcher each leave their own freeze, gravity and trigger settings on the
    // body, so all are set anew here.
    rd->frozen = constraints;
    rd->usesGravity = true;
    rd->SetVelocity(Vec3(0));
    rd->SetAngularVelocity(Vec3(0));
    collider->isTrigger = false;
    isTriggered = false;

    const BilliardsballConfig* row = BilliardsballConfigManager::instance().GetConfig(id);
    auto* number = Object().GetInChildren<DynamicNumGenerate>(Inactive::Include);
    // The physics is ready by now, so a ball without a row or a number still rolls; it only keeps
    // its old look.
    if (!row || !number) return;
    if (auto* renderer = number->Object().Get<MeshRenderer>()) {
        renderer->SetMaterial(BilliardsMgr::instance().GetBallMat(row->ball_color_mat));
    }
    number->SetNumber(row->ball_value);
    // Reads the scale as it is now, so a caller that resizes the ball must do so before Init.
    number->SetScale(Object().LocalScale().x);
}

void BilliardsBall::Store() {
    // A jump left running would go on moving the ball after the pool had handed it out again.
    StopRoutines();
    ObjectCachePool::instance().OcpStore(Ref<ObjectCache>(this));
}

bool BilliardsBall::CanMergeNow() {
    using enum BilliardsState;
    const BilliardsMgr* game = BilliardsMgr::Running();
    if (!game) return false;
    const BilliardsState state = game->billiardsState;
    // Up is included, so balls still rolling while the winning ball flies may merge. From BallsUp
    // until the next stage's InitLaunch nothing merges.
    return state == InitLaunch || state == WaitShoot || state == Shoot || state == WaitLaunch || state == Up;
}

Vec3 BilliardsBall::FasterVelocity(const BilliardsBall& first, const BilliardsBall& second) {
    const Vec3 a = first.rd->Velocity();
    const Vec3 b = second.rd->Velocity();
    return SqrLength(b) > SqrLength(a) ? b : a;
}

// A ball leaves only as one half of a reported merge: both go at once, so a third equal ball touching either in
// the same step finds them gone and stays.
void BilliardsBall::CheckCollision(Collider3D& touched) {
    BilliardsBall* other = Of(touched);
    if (!other || other == this || !isUsing || !isInTriggerArea || !other->isInTriggerArea) return;
    if (other->ballId != ballId || isTriggered || other->isTriggered || !CanMergeNow()) return;
    // Both balls may report the same touch, and contacts repeat while they stay together; the
    // flags let the pair through once.
    isTriggered = other->isTriggered = true;
    const Vec3 velocity = FasterVelocity(*this, *other);
    // Everything the event needs is read before the balls are stored, since the listener may be
    // given one of these two again. Two balls of 4 send id 4, and the listener makes a 5.
    const Vec3 place = Object().LocalPosition();
    const int id = ballId;
    other->Store();
    Store();
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_CombNewBilliardsBall, id, velocity, place);
}

void BilliardsBall::TriggerTargetBall(Collider3D& touched) {
    BilliardsMgr* game = BilliardsMgr::Running();
    BilliardsBall* other = Of(touched);
    if (!game || game->billiardsState != BilliardsState::Up || !other || !isUsing) return;
    if (Camera* camera = Camera::Main()) Tweens::ShakeRotation(camera->Object(), kHitShake).SetEase(Ease::InOutBounce);
    VirbrateHandler::MidVirbrate();
    // Balls in play are merely passed through, after the shake. The target was prepared with
    // inPlay false, so only a ball outside play ends the flight.
    if (other->isInTriggerArea) return;

    collider->isTrigger = false;
    game->InitMergePartical(other->Object(), "Target");
    other->Store();
    Store();
    // The manager's next step sees this, forgets the flying ball and starts the stage-clear show.
    game->billiardsState = BilliardsState::BallsUp;
}

void BilliardsBall::MoveToPos() {
    // Only the height stays free, so the ball comes down where it stood.
    rd->frozen = Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation;
    rd->usesGravity = false;
    rd->SetVelocity(Vec3(0));
    collider->isTrigger = true;
    Object().SetLocalRotation(Quat(1, 0, 0, 0));
    StartRoutine(BallMoveTo(Object().Position().y, Random::Float(moveMinHigh, moveMaxHigh)));
}

Routine BilliardsBall::BallMoveTo(float curY, float height) {
    for (float t = 0; isUsing;) {
        co_yield Seconds(waitTime);
        t += waitTime;
        const Vec3 at = Object().Position();
        Object().SetPosition({at.x, aniCurve.Evaluate(t) * height + curY, at.z});
        // Time is counted in wakes, not measured: with 0.01 per wake and a playTime of 0.5 the
        // jump lasts about fifty wakes. Then gravity takes over for the fall.
        if (t > playTime) {
            // The manager's step does nothing in BallsDown; the show goes on when PlayPlaneAni
            // sets PlaneOver.
            if (BilliardsMgr* game = BilliardsMgr::Running()) game->billiardsState = BilliardsState::BallsDown;
            rd->usesGravity = true;
            collider->isTrigger = false;
            co_return;
        }
    }
}

void BilliardsBall::OnLateFrame() {
    if (const Camera* camera = Camera::Main()) face->SetRotation(camera->Object().Rotation());
}

}  // namespace yard
