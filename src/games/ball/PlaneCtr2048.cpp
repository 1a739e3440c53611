/*
 * Takes the plane from its place on a ball to the hits on its targets. A tap starts one routine,
 * which waits out the effect and an earlier flight, then uses the plane at once, plays an ad or
 * opens the offer window; UsePlane picks the targets and Fly sends the planes off one after the
 * other. m_isUnused guards this path, so a spawned plane is used at most once. Balls can vanish
 * during the waits, so targets are held as ChosenBall and asked for again afterwards.
 */
#include "games/ball/PlaneCtr2048.h"

#include <algorithm>

#include "core/events/GameEventMgr.h"
#include "core/helpers/Saturate.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/system/Time.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/GameValueGetter.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/AudioMgr.h"
#include "shell/effects/FlyToTarget.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr float kTapSeconds = 0.5f;
constexpr float kSecondPlaneDelay = 0.25f;
constexpr float kMarkerLiftShare = 0.15f;
constexpr float kMarkerGap = 0.1f;
constexpr Vec2 kHitImpulse{0, 12};
constexpr Shake kHitShake{.seconds = 1, .strength = 0.2f, .vibrato = 18};

void PutOn(const Ball& ball, SceneObject& object, Vec3 localPosition) {
    object.SetParent(&ball.Object());
    object.SetLocalPosition(localPosition);
    object.SetActive(true);
}

}  // namespace

bool PlaneCtr2048::SpawnPlane(Ball* ball, PlaneType2048 type) {
    BallGameData& data = BallSave();
    if (!ball) {
        data.setHasPlane(false);
        return false;
    }
    ball->setHasPlane(true);
    m_parentBall = ball;
    m_isUnused = true;
    PutOn(*ball, *m_plane, {0, 0, -ball->radius()});
    data.m_spawnPlaneTime = Time::Now();
    data.setLastPlaneType(type);
    if (data.totalPlaneCnt() == 0)
        GameEventMgr::instance().FireEvent(GameEventType::UpdateTapPlaneGuide, {m_parentBall});
    return true;
}

void PlaneCtr2048::InitPlane() {
    // Has to come before _ParkPlane, which forgets the ball.
    if (m_parentBall) m_parentBall->setHasPlane(false);
    _ParkPlane();
    BallGameData& data = BallSave();
    if (!data.hasPlane()) return;
    data.setHasPlane(false);
    if (data.lastPlaneType() == PlaneType2048::None) return;

    // A plane that was gone before the player could think about it does not count against the next.
    if (Time::Now() - data.m_spawnPlaneTime >= GameValueGetter::Require(ValueId::kPendingPlaneSeconds)) {
        // With a threshold of 10 seconds, a plane gone after 12 clears both counts; one gone after
        // 4 leaves them, except that a warning plane sets the number of chances to skip.
        data.setMergeBallPlane(0);
        data.setIgnorDeathPlaneCount(0);
    } else if (data.lastPlaneType() == PlaneType2048::Warning) {
        data.setIgnorDeathPlaneCount(GameValueGetter::RequireInt(ValueId::kPlaneChancesSkipped));
    }
}

void PlaneCtr2048::Reset() {
    // This can cut off a hit between its impulse and the ball's removal, so the planes and markers
    // have to be parked here.
    StopRoutines();
    _ParkPlane();
    m_isUnused = false;
    for (PlaneGroupData& flight : m_planeData) {
        flight.m_plane->Stop();
        _Park(flight.m_plane->Object());
        _Park(*flight.m_targetUI);
    }
}

void PlaneCtr2048::OnBallLeft(const Ball& ball) {
    if (parentBall() == &ball) InitPlane();
    for (PlaneGroupData& flight : m_planeData) {
        // The marker is a child of its target and would otherwise go with the ball.
        if (flight.m_targetUI->Parent() == &ball.Object()) _Park(*flight.m_targetUI);
    }
}

void PlaneCtr2048::_ParkPlane() {
    // Noted only while the plane sits on a ball: a second call must not replace the take-off point
    // with the parking place.
    if (m_parentBall) m_planePos = m_plane->Position();
    m_parentBall = nullptr;
    _Park(*m_plane);
    m_effPlane->SetActive(false);
}

void PlaneCtr2048::_Park(SceneObject& object) {
    object.SetActive(false);
    object.SetParent(&Object());
    object.SetLocalPosition(Vec3(0));
}

void PlaneCtr2048::OnBtnPlane() {
    _Tap(&PlaneCtr2048::_UseOrOffer);
}

void PlaneCtr2048::ShowPlaneAd() {
    _Tap(&PlaneCtr2048::PlayAd);
}

void PlaneCtr2048::_Tap(Step then) {
    if (m_isUnused && !m_tap.IsPending()) m_tap = StartRoutine(_OnBtnPlane(then));
}

Routine PlaneCtr2048::_OnBtnPlane(Step then) {
    m_effPlane->SetActive(true);
    co_yield Seconds(kTapSeconds);
    // There are only two planes to fly, and the last use may still have them.
    while (_IsFlying()) co_yield NextFrame();
    m_effPlane->SetActive(false);
    // Asked again because the plane may have been used during the wait; an ad must not play for a
    // spent one.
    if (m_isUnused) (this->*then)();
}

void PlaneCtr2048::_UseOrOffer() {
    const BallGameData& data = BallSave();
    const bool isFirstRun = data.lockBallCfgId() == 1 && data.bestScore() == 0;
    if (isFirstRun) return UsePlane();
    if (data.usePlaneTipGuide() && GameDataMgr::instance().CanPlayAd()) return PlayAd();
    // The window's claim comes back through ShowPlaneAd, and so through a second _Tap.
    WindowMgr::instance().OpenUI(WindowAssetName::Ball2048PlaneGuideUI);
}

void PlaneCtr2048::PlayAd() {
    IronSourceSDKMgr::instance().ShowRewardVideo(IronSourceSDKMgr::RewardVideo_2048Plane, *this, [this](bool isEarned) {
        // Without the reward the plane stays unused and can be tapped again.
        if (isEarned) UsePlane();
    });
}

void PlaneCtr2048::UsePlane() {
    std::vector<Ball*> lowestFirst;
    for (const auto& [id, balls] : BallGamDataMgr::instance().GetDicBalls()) {
        for (const Ref<Ball>& ball : balls) lowestFirst.push_back(ball.Get());
    }
    // An empty board returns before the plane is spent.
    if (!m_isUnused || lowestFirst.empty()) return;
    m_isUnused = false;
    // Parks the plane and so notes m_planePos, where the flights begin; it has to run before Fly.
    InitPlane();
    Fly(lowestFirst[0], lowestFirst.size() > 1 ? lowestFirst[1] : nullptr);
    AudioMgr::instance().PlayGameAudio(AudioAssetName::Fly);
    BallSave().setTotalPlaneCnt(Saturate::Add(BallSave().totalPlaneCnt(), 1));
    BISDKMgr::instance().TraceEvent(BIEventType::BallFly, {"Succeed_end"});
}

void PlaneCtr2048::Fly(Ball* target1, Ball* target2) {
    m_planeData[0].m_target = target1 ? ChosenBall(target1) : ChosenBall();
    m_planeData[1].m_target = target2 ? ChosenBall(target2) : ChosenBall();
    m_takeOff = StartRoutine(_Fly());
}

Routine PlaneCtr2048::_Fly() {
    FlyByPlaneData(m_planeData[0]);
    co_yield Seconds(kSecondPlaneDelay);
    FlyByPlaneData(m_planeData[1]);
}

void PlaneCtr2048::FlyByPlaneData(PlaneGroupData& data) {
    const Ball* target = data.m_target.Get();
    // A plane without a target stays inactive, so _IsFlying does not wait for it.
    if (!target) return;
    data.m_plane->Object().SetPosition(m_planePos);
    data.m_plane->Object().SetActive(true);
    const float radius = target->radius();
    // For a radius of 1 the marker sits at (0, 0.15, -1.1) on the ball, with a scale of 2.
    PutOn(*target, *data.m_targetUI, {0, kMarkerLiftShare * radius, -(radius + kMarkerGap)});
    data.m_targetUI->SetLocalScale(2 * radius);
    data.m_plane->Fly(target->Object(), [this, &data] { PlaneFlyFinish(data); });
}

Routine PlaneCtr2048::_PlaneFlyFinish(PlaneGroupData* data) {
    _Park(*data->m_targetUI);
    if (const Ball* target = data->m_target.Get()) target->ballRigidbody2D().AddImpulse(kHitImpulse);
    // Two physics steps let the impulse move the ball before ClearBall hides and halts it.
    co_yield NextPhysicsStep();
    co_yield NextPhysicsStep();
    if (Ball* target = data->m_target.Get()) target->SetBallState(BallState::ClearBall);
    // Parked only now, since an active plane counts as in the air and holds back the next use.
    _Park(data->m_plane->Object());
    Tweens::ShakeRotation(Camera::Main()->Object(), kHitShake).SetEase(Ease::InOutBounce);
}

bool PlaneCtr2048::_IsFlying() const {
    const auto isInTheAir = [](const PlaneGroupData& flight) { return flight.m_plane->Object().IsActive(); };
    // m_takeOff covers the quarter second in which the second plane is still inactive.
    return m_takeOff.IsPending() || std::ranges::any_of(m_planeData, isInTheAir);
}

}  // namespace yard
