/*
 * Swaps two tubes between the roles of current and next by flipping one index, and runs the stage
 * transition as a timed routine. The old tube's bottom opens, the roles flip, the camera falls to
 * the new tube, the old one is moved below it, and the lid starts down before play resumes. From
 * the flip onward, `curBallContainer()` therefore means the lower tube.
 */
#include "games/ball/BallContainerCtrller.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/DropBallCtrller.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/ball/data/BallGlobalConfigMgr.h"
#include "platform/BISDKMgr.h"
#include "platform/device/VirbrateHandler.h"

namespace yard {
namespace {

constexpr float kSecondsBeforeOpening = 1;
constexpr float kSecondsBeforeCamera = 1.5f;
// These two count from the camera's arrival.
constexpr float kSecondsBeforeLid = 1.5f;
constexpr float kSecondsBeforeResume = 2;
/// The camera falls this many units times the square of the time.
constexpr float kCameraFall = 4.5f;
constexpr float kKickSettleSeconds = 1;

}  // namespace

void BallContainerCtrller::Init() {
    // The switch flips this to 0, so play starts in the first tube and the drop controllers are
    // set by the same code as later.
    m_current = 1;
    SwitchBallContain();
    curBallContainer().Init();
    m_transCamera = Camera::Main()->Object();
    m_cameraAnimDistance = std::abs(curBallContainer().Object().Position().y - nextBallContain().Object().Position().y);
    UseNewSkin();
}

std::vector<Ref<Ball>> BallContainerCtrller::BallsInTube() const {
    const std::vector<Ball*> balls = curBallContainer().m_ballRoot->GetAllInChildren<Ball>();
    return {balls.begin(), balls.end()};
}

void BallContainerCtrller::SwitchBallContain() {
    m_current = 1 - m_current;
    curBallContainer().m_spawnBallRoot->SetEnabled(true);
    nextBallContain().m_spawnBallRoot->SetEnabled(false);
}

void BallContainerCtrller::UseNewSkin() {
    for (const auto& tube : m_listContainer) tube->UseNewSkin();
}

void BallContainerCtrller::UpdateLockBall() {
    for (const auto& tube : m_listContainer) tube->InitLockBall();
}

Routine BallContainerCtrller::_OpenPipeLine() {
    co_yield Seconds(kSecondsBeforeOpening);
    curBallContainer().OpenPipeline();
    // Prepared before the flip, while it is still the next tube. Its lid stays hidden until the
    // camera has landed, leaving the top open for the falling balls.
    nextBallContain().Init();
    nextBallContain().SetTopShow(false);
    SwitchBallContain();
    BallGamDataMgr::instance().SwitchBallContainer();
    VirbrateHandler::ShortVirbrate();

    co_yield Seconds(kSecondsBeforeCamera);
    co_yield StartRoutine(PlayCameraAnim());
    PlayCameraAnimFinish();
    co_yield Seconds(kSecondsBeforeLid);
    PlayTopBallAnim();
    // Half a second remains, so play resumes while the lid, which takes 1.5 seconds, is still on
    // its way.
    co_yield Seconds(kSecondsBeforeResume - kSecondsBeforeLid);
    AfterPlayCameraAnimFinish();
}

Routine BallContainerCtrller::PlayCameraAnim() {
    const Vec3 start = m_transCamera->Position();
    const float startTime = Time::Now();
    // Each position comes from the start and the elapsed time, so frame rate does not change the
    // fall: 18 units take 2 seconds, as 4.5 * 2 * 2 = 18. The cap keeps a late frame from
    // overshooting.
    for (float fallen = 0; fallen < m_cameraAnimDistance;) {
        co_yield NextFrame();
        const float seconds = Time::Now() - startTime;
        fallen = std::min(kCameraFall * seconds * seconds, m_cameraAnimDistance);
        m_transCamera->SetPosition(start - kUp * fallen);
    }
}

void BallContainerCtrller::PlayCameraAnimFinish() {
    BallContainer& left = nextBallContain();
    left.SetTopShow(true);
    // Two distances down puts it one below the current tube: with tubes at 0 and -10, it goes from
    // 0 to -20.
    left.Object().SetLocalPosition(left.Object().LocalPosition() - kUp * (2 * m_cameraAnimDistance));
}

void BallContainerCtrller::PlayTopBallAnim() {
    curBallContainer().SetTopShow(true);
    curBallContainer().PlayTopShowAnim();
}

void BallContainerCtrller::AfterPlayCameraAnimFinish() {
    BallGameMgr::instance().ResumeGame();
    BallGamDataMgr::instance().SaveBallList();
    BISDKMgr::instance().TraceEvent(BIEventType::StageStart);
}

void BallContainerCtrller::UseIronBall() {
    const BallGlobalConfigMgr& config = BallGlobalConfigMgr::instance();
    for (const Ref<Ball>& ball : BallsInTube()) {
        const float x = Random::Int(0, 2) == 0 ? -1 : std::tan(glm::radians(Random::Float(0, config.m_ironBallAngle)));
        ball->AddForce(Vec2(x, 1) * config.m_ironBallForce);
    }
    Delay(kKickSettleSeconds, [this] { SetTopCheckTrigger(); });
}

// Nothing is written while play is paused or a board is being restored, as `SaveRestingBoard` then
// declines.
void BallContainerCtrller::SetTopCheckTrigger() {
    BallGameMgr::instance().SaveRestingBoard();
}

}  // namespace yard
