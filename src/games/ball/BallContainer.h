// One of the two tubes: its lock ball, its lid, its opening bottom and its skin.
#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class Animator;
class Ball;
class DropBallCtrller;

class BallContainer : public Component {
public:
    void Init();
    /// Shows the current stage's target.
    void InitLockBall();
    void UseNewSkin();
    void OpenPipeline();
    void SetTopShow(bool isShown) { m_topCheck->SetActive(isShown); }
    /// Lowers the lid into its place.
    void PlayTopShowAnim();
    Ball* lockBall() const { return m_lockBall.Get(); }

    Wired<SceneObject> m_lockBallRoot;
    Wired<DropBallCtrller> m_spawnBallRoot;
    Wired<SceneObject> m_ballRoot;
    /// The lid.
    Wired<SceneObject> m_topCheck;
    Wired<Animator> m_animBottom;
    Wired<SceneObject> m_bgRoot;

private:
    // Once, and not in `Init`: a new run may begin while the lid is still coming down.
    void OnWake() override { m_initTopPos = m_topCheck->LocalPosition(); }
    void _RemoveLockBall();

    Ref<Ball> m_lockBall;
    Vec3 m_initTopPos{0};
};

}  // namespace yard
