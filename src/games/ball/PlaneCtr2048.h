// The plane power-up: it sits on a ball until tapped, and then two planes knock out the two lowest balls.
#pragma once

#include <array>

#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGameData.h"

namespace yard {

class FlyToTarget;

/// One flying plane, its marker, and the ball it is after.
struct PlaneGroupData {
    Wired<FlyToTarget> m_plane;
    Wired<SceneObject> m_targetUI;
    ChosenBall m_target;
};

class PlaneCtr2048 : public Component {
public:
    /// The ball that the plane sits on now.
    Ball* parentBall() const { return m_parentBall.Get(); }

    /// Answers false for no ball.
    bool SpawnPlane(Ball* ball, PlaneType2048 type);
    /// Takes the plane away, and settles when the next is due.
    void InitPlane();
    /// Parks the plane and calls back the flights, for a board that is about to be emptied.
    void Reset();
    /// Takes whatever of the plane's is on `ball` off it.
    void OnBallLeft(const Ball& ball);

    void OnBtnPlane();
    /// The offer window's claim.
    void ShowPlaneAd();
    /// Does nothing for a plane that has been used.
    void UsePlane();
    void PlayAd();
    /// A null target keeps its plane on the ground.
    void Fly(Ball* target1, Ball* target2);

    Wired<SceneObject> m_plane;
    Wired<SceneObject> m_effPlane;
    std::array<PlaneGroupData, 2> m_planeData;

private:
    using Step = void (PlaneCtr2048::*)();

    void _Tap(Step then);
    Routine _OnBtnPlane(Step then);
    void _UseOrOffer();
    Routine _Fly();
    void FlyByPlaneData(PlaneGroupData& data);
    void PlaneFlyFinish(PlaneGroupData& data) { StartRoutine(_PlaneFlyFinish(&data)); }
    Routine _PlaneFlyFinish(PlaneGroupData* data);
    bool _IsFlying() const;
    void _ParkPlane();
    void _Park(SceneObject& object);

    Ref<Ball> m_parentBall;
    Vec3 m_planePos{0};
    /// Unlike `m_parentBall`, it outlasts the loss of the ball: a plane that was tapped in time still flies.
    bool m_isUnused = false;
    TaskHandle m_tap;
    TaskHandle m_takeOff;
};

}  // namespace yard
