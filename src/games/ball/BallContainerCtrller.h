// The two tubes, and the stage transition in which the board falls from one into the other.
#pragma once

#include <array>

#include "core/access/SingletonMono.h"
#include "games/ball/BallContainer.h"

namespace yard {

class BallContainerCtrller : public SingletonMono<BallContainerCtrller> {
public:
    void Init();
    BallContainer& curBallContainer() const { return *m_listContainer[m_current]; }
    BallContainer& nextBallContain() const { return *m_listContainer[1 - m_current]; }
    /// From one tube to the next.
    float cameraAnimDistance() const { return m_cameraAnimDistance; }
    /// The balls under the ball root of the tube in play, in child order.
    std::vector<Ref<Ball>> BallsInTube() const;

    void SwitchBallContain();
    void UseNewSkin();
    void UpdateLockBall();
    /// Starts the transition, which ends in `BallGameMgr::ResumeGame`.
    void OpenPipeLine() { m_transition = StartRoutine(_OpenPipeLine()); }
    bool IsInTransition() const { return m_transition.IsPending(); }
    void UseIronBall();

    /// Play starts in the first.
    std::array<Wired<BallContainer>, 2> m_listContainer;

private:
    Routine _OpenPipeLine();
    Routine PlayCameraAnim();
    void PlayCameraAnimFinish();
    void PlayTopBallAnim();
    void AfterPlayCameraAnimFinish();
    void SetTopCheckTrigger();

    std::size_t m_current = 0;
    Ref<SceneObject> m_transCamera;
    float m_cameraAnimDistance = 0;
    TaskHandle m_transition;
};

}  // namespace yard
