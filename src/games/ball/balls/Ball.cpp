/*
 * Moves a ball through its states, from hanging at the drop point to leaving the board by a merge
 * or by being cleared. SetBallState runs one handler per state; contacts start merges, and
 * OnPhysicsStep carries a ball to its partner or to the lock ball. While m_mergingFlag is set,
 * contacts start no further merge with that ball. _Halt is the shared clean-up and also ends a
 * merge, so the two merge states do not call it. Balls go back to a pool, so Init has to clear
 * what the last use left.
 */
#include "games/ball/balls/Ball.h"

#include <algorithm>

#include "core/events/GameEventMgr.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Time.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/BallContainerCtrller.h"
#include "games/ball/BallEffectMgr.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/balls/BallPooMgr.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/ball/data/BallGlobalConfigMgr.h"
#include "platform/device/VirbrateHandler.h"
#include "shell/AudioMgr.h"

namespace yard {
namespace {

/// Whose radius the models beyond the table have.
constexpr int kFallbackModel = 6;
// Squared: a ball has arrived once it is within 0.2 of its goal.
constexpr float kArrivalSqrDistance = 0.04f;
// Squared: a contact vibrates at speeds above 2.
constexpr float kVibrationSqrSpeed = 4;
constexpr float kMarkerLingerSeconds = 0.5f;
constexpr std::size_t kMostContacts = 10;

}  // namespace

float Ball::RadiusOfModel(int modelId) {
    const auto& radii = BallGamDataMgr::kBallRadius;
    return radii[modelId >= 0 && modelId < std::ssize(radii) ? modelId : kFallbackModel];
}

Ball* Ball::Of(const Collider2D& collider) {
    Ball* ball = collider.Object().Get<Ball>();
    // A ball without data, as Init leaves it, counts as no ball and so cannot merge.
    return ball && ball->m_ballData ? ball : nullptr;
}

void Ball::OnWake() {
    m_circleCollider2D = Object().Get<CircleCollider2D>();
    m_rigidbody2D = Object().Get<Body2D>();
    m_anim = Object().GetInChildren<Animator>();
    m_render = Object().GetInChildren<MeshRenderer>();
}

void Ball::Init() {
    _Halt();
    m_ballData = nullptr;
    m_combo = 0;
    m_comboTime = Time::Now();
    // Set directly, so no handler runs and the object is not hidden.
    m_ballState = m_preBallState = BallState::None;
    m_hasPlane = false;
}

int Ball::id() const {
    return m_ballData ? m_ballData->id : 0;
}

bool Ball::IsSpecial() const {
    return m_ballData && static_cast<BallType>(m_ballData->type) != BallType::Ordinary;
}

Color Ball::EffectColor() const {
    // Table channels are divided by 255, so 51 becomes 0.2; the ball must have its data by now.
    return {Vec3(m_ballData->effColorR, m_ballData->effColorG, m_ballData->effColorB) / 255.0f, 1};
}

void Ball::setHasPlane(bool hasPlane) {
    // Writes the list only on a real change, so repeated calls cost nothing.
    if (std::exchange(m_hasPlane, hasPlane) != hasPlane) BallGamDataMgr::instance().SaveBallList();
}

void Ball::SetBallSimulated(bool isSimulated) {
    m_rigidbody2D->SetSimulated(isSimulated);
}

bool Ball::HasLanded() const {
    return Object().Tag() == BallGlobalConfigMgr::PlayerBall_Tag;
}

void Ball::AddForce(Vec2 force) {
    if (m_rigidbody2D->IsSimulated()) m_rigidbody2D->AddForce(force);
}

void Ball::SetAutoMergeEffect() {
    // A ball carries at most one marker, and goes without when the effect manager has none to
    // give.
    if (m_effAutoMerge || !(m_effAutoMerge = BallEffectMgr::instance().GetAutoMergeEffect())) return;
    m_effAutoMerge->SetParent(&Object());
    m_effAutoMerge->SetLocalPosition(Vec3(0));
    m_effAutoMerge->SetLocalScale(radius());
    m_effAutoMerge->SetActive(true);
}

void Ball::DropAutoMergeEffect() {
    if (!m_effAutoMerge) return;
    // It comes off at once: this ball may be reused or destroyed before the marker is due back.
    BallEffectMgr& effects = BallEffectMgr::instance();
    m_effAutoMerge->SetActive(false);
    m_effAutoMerge->SetParent(effects.m_effRoot.Get());
    effects.RecycleToPool({std::exchange(m_effAutoMerge, nullptr), effects.m_autoMergeRoot, kMarkerLingerSeconds});
}

void Ball::OnContactBegin(Collider2D& other) {
    OnCollisionEnterBall(other);
    if (SqrLength(m_rigidbody2D->Velocity()) > kVibrationSqrSpeed) VirbrateHandler::ShortVirbrate();
}

void Ball::OnCollisionEnterBall(Collider2D& collider) {
    // Landing comes before the merge checks, as it also counts for contacts that merge nothing.
    _Land(collider.Object());
    Ball* other = Of(collider);
    // Both balls of a pair can report the same contact; the first report sets both flags, and the
    // second stops here.
    if (m_mergingFlag || !other || other->id() != id() || other->m_mergingFlag) return;
    // The largest ball has nothing to become: a pair of them stays.
    if (!BallConfigManager::instance().GetConfig(id() + 1)) return;

    // The pair meets where the chain can go on; failing that, at the lower ball.
    const bool otherStays =
        other->IsNearBallCanMerge() || (!IsNearBallCanMerge() && other->Object().Position().y < Object().Position().y);
    // Of two balls with id 3, the one touching a 4 stays; if both do, the other stays; if neither
    // does, the lower one stays, or this ball at equal height.
    otherStays ? MergeInto(*other) : other->MergeInto(*this);

    // Starting the merge leaves the combos alone, so they can be shared afterwards. A combo of 3
    // stamped at 9 beats one of 0 stamped at 5, and both balls then carry 3; equal stamps keep
    // this ball's.
    const Ball& later = other->m_comboTime > m_comboTime ? *other : *this;
    m_combo = other->m_combo = later.m_combo;
    m_comboTime = other->m_comboTime = later.m_comboTime;
}

void Ball::_Land(const SceneObject& on) {
    const bool isOnBall =
        on.Tag() == BallGlobalConfigMgr::PlayerBall_Tag || on.Tag() == BallGlobalConfigMgr::SpawnedBall_Tag;
    if (HasLanded() || !isOnBall) return;
    SetBallTag(BallGlobalConfigMgr::PlayerBall_Tag);
    // Comes once per drop, since the new tag makes HasLanded true for later contacts.
    if (BallGameMgr::instance().isWarning()) BallGameMgr::instance().OnSpawnWarningPlane(*this);
}

bool Ball::IsNearBallCanMerge() const {
    std::array<Collider2D*, kMostContacts> contacts;
    // Looks at up to 10 contacts; entries from count on are not filled and must not be read.
    const int count = m_circleCollider2D->Contacts(contacts);
    return std::any_of(contacts.begin(), contacts.begin() + count, [this](const Collider2D* contact) {
        const Ball* neighbour = Of(*contact);
        return neighbour && neighbour->id() == id() + 1 && !neighbour->m_mergingFlag;
    });
}

void Ball::MergeInto(Ball& target) {
    // Survives the state change below because OnStateMergeMoving does not call _Halt, which would
    // clear it.
    m_movingTarget = target;
    SetBallState(BallState::MergeMoving);
    target.SetBallState(BallState::MergeMoveTarget);
}

void Ball::SetBallState(BallState state) {
    if (state == m_ballState) return;
    // The state changes before its handler runs, so a handler can read m_preBallState or go
    // straight on to another state, as OnStateSpawnedPlayerBall does.
    m_preBallState = std::exchange(m_ballState, state);
    switch (state) {
        case BallState::None: return OnStateNoneBall();
        case BallState::SpawnedNewBall: return OnStateSpawnedNewBall();
        case BallState::PlayerBall: return OnStatePlayerBall();
        case BallState::MergeMoving: return OnStateMergeMoving();
        case BallState::MergeMoveTarget: return OnStateMergeMoveTarget();
        case BallState::MergedDisappear: return OnStateMergedDisappear();
        case BallState::SpawnedPlayerBall: return OnStateSpawnedPlayerBall();
        case BallState::LockBall: return OnStateLockBall();
        case BallState::MovingToLockBall: return OnStateMovingToLockBall();
        case BallState::ClearBall: return OnStateClearBall();
    }
}

void Ball::OnStateNoneBall() {
    Object().SetActive(false);
    _Halt();
    m_combo = 0;
}

void Ball::OnStateSpawnedNewBall() {
    _Halt();
    m_combo = 0;
    // Makes HasLanded false until _Land changes the tag.
    SetBallTag(BallGlobalConfigMgr::SpawnedBall_Tag);
    _Trigger("spawnNewBall");
    BallGamDataMgr::instance().OnSpawnNewBall(id());
}

void Ball::OnStatePlayerBall() {
    _Halt();
    // On again after _Halt, so the ball falls from rest.
    SetBallSimulated(true);
    BallGamDataMgr::instance().AddBall(*this);
}

void Ball::OnStateMergeMoving() {
    m_mergingFlag = true;
    SetBallSimulated(false);
}

void Ball::OnStateMergeMoveTarget() {
    m_mergingFlag = true;
    SetBallSimulated(false);
}

void Ball::OnStateMergedDisappear() {
    Object().SetActive(false);
    _Halt();
    // Only the ball that was moved to reports the merge, so a pair fires one event, and it does so
    // before it enters the pool.
    if (m_preBallState == BallState::MergeMoveTarget) {
        GameEventMgr::instance().FireEvent(GameEventType::MergerBall, {Ref<Ball>(this)});
    }
    _LeaveBoard();
}

void Ball::OnStateSpawnedPlayerBall() {
    // Counts as landed from the start, so its contacts bring no warning plane.
    SetBallTag(BallGlobalConfigMgr::PlayerBall_Tag);
    _Trigger("spawnPlayerBall");
    SetBallState(BallState::PlayerBall);
}

void Ball::OnStateLockBall() {
    _Halt();
    m_circleCollider2D->SetEnabled(false);
}

void Ball::OnStateMovingToLockBall() {
    // With physics off, _StepToLockBall alone moves the ball.
    _Halt();
}

void Ball::OnStateClearBall() {
    Object().SetActive(false);
    _Halt();
    // Needs the ball's place, combo and id, so it comes before the return to the pool; no
    // MergerBall event is fired for a cleared ball.
    BallEffectMgr::instance().PlayMergeBallEffect(Object().Position(), m_combo, id());
    _LeaveBoard();
}

void Ball::_Halt() {
    SetBallSimulated(false);
    m_rigidbody2D->SetVelocity(Vec2(0));
    m_rigidbody2D->SetAngularVelocity(0);
    m_movingTarget = nullptr;
    m_mergingFlag = false;
}

void Ball::_LeaveBoard() {
    BallPooMgr::instance().AddToPool(*this);
    BallGamDataMgr::instance().RemoveBall(*this);
}

void Ball::_Trigger(std::string_view trigger) {
    if (m_anim) m_anim->SetTrigger(trigger);
}

void Ball::OnPhysicsStep() {
    if (m_ballState == BallState::MovingToLockBall) return _StepToLockBall();
    if (m_ballState == BallState::MergeMoving && m_movingTarget) _StepToPartner();
}

bool Ball::_StepTowards(Vec3 goal, float step) {
    // The step is not shortened near the goal: from 1 away, steps of 0.3 leave 0.7, 0.4 and then
    // 0.1, which is close enough. A step above 0.4 could jump over the arrival zone.
    Object().SetPosition(Object().Position() + Normalized(goal - Object().Position()) * step);
    return SqrLength(goal - Object().Position()) <= kArrivalSqrDistance;
}

void Ball::_StepToLockBall() {
    BallContainerCtrller& tubes = BallContainerCtrller::instance();
    const Vec3 goal = tubes.curBallContainer().m_lockBallRoot->Position();
    // Takes on the goal's depth first, so the steps only have to cover x and y.
    Object().SetPosition({Vec2(Object().Position()), goal.z});
    if (!_StepTowards(goal, BallGlobalConfigMgr::instance().m_movingToLockBallSpeed)) return;
    SetBallState(BallState::ClearBall);
    tubes.OpenPipeLine();
    AudioMgr::instance().PlayGameAudio(AudioAssetName::BallPass);
}

void Ball::_StepToPartner() {
    Ball& target = *m_movingTarget;
    if (!_StepTowards(target.Object().Position(), BallGlobalConfigMgr::instance().m_movingTargetSpeed)) return;
    // The target fires the merge event here; this ball, coming from MergeMoving, then disappears
    // without one.
    target.SetBallState(BallState::MergedDisappear);
    SetBallState(BallState::MergedDisappear);
}

}  // namespace yard
