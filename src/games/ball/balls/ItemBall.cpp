#include "games/ball/balls/ItemBall.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "games/ball/BallGameMgr.h"

namespace yard {
namespace {

constexpr float kFlySeconds = 2;
/// The flight swings out towards the camera this far along its way.
constexpr float kSwingShare = 0.65f;
constexpr Vec3 kSwing{0.5f, 0, -20};

}  // namespace

void ItemBall::Init() {
    Ball::Init();
    m_canDrop = false;
    // Before the entrance is triggered, which would otherwise freeze the ball at its smallest.
    if (m_anim) m_anim->SetEnabled(false);
}

void ItemBall::FlyAnim() {
    const Vec3 mirror{m_side == Side::Left ? 1 : -1, 1, 1};
    const Vec3 start = BallGameMgr::instance().GetLeftGameItemPos() * mirror;
    const Vec3 goal = Object().Parent()->Position();
    const Vec3 swing = start + kSwingShare * (goal - start) + kSwing * mirror;
    m_listPath = {start, swing, goal};
    Object().SetPosition(start);
    Tweens::Path(Object(), m_listPath, kFlySeconds).SetEase(Ease::OutCubic).OnComplete([this] { FlyAnimFinish(); });
}

void ItemBall::FlyAnimFinish() {
    // A drag begun with the previous ball may have moved the drop point meanwhile.
    Object().SetLocalPosition(Vec3(0));
    m_canDrop = true;
    if (m_anim) m_anim->SetEnabled(true);
}

}  // namespace yard
