/*
 * Turns pointer input into sideways moves of the drop point and, on release, into a drop request
 * or a tap on the plane. OnFrame handles a press or a release first and a drag last; _Press
 * decides whether the gesture may drag, and m_isOnUI carries its verdict over to _Release. The
 * ball is not let go here: the DragUpBall event leaves that to its listeners.
 */
#include "games/ball/DropBallCtrller.h"

#include <algorithm>

#include "core/events/GameEventMgr.h"
#include "core/helpers/Utility.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/ui/Pointer.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/PlaneCtr2048.h"
#include "games/ball/balls/Ball.h"

namespace yard {
namespace {

float WaitingRadius() {
    const Ball* ball = BallGameMgr::instance().currentBall();
    return ball ? ball->radius() : 0;
}

/// The height of the first solid thing below `origin`.
float GroundBelow(Vec2 origin) {
    // Triggers, such as the warning zone's box, are passed over, so the aiming line runs through
    // them.
    for (const RayHit2D& hit : Physics2D::RaycastAll(origin, {0, -1})) {
        if (!hit.collider->isTrigger) return hit.point.y;
    }
    return origin.y;
}

}  // namespace

void DropBallCtrller::OnWake() {
    m_lineRender = Object().Get<LineRenderer>();
    m_lineRender->SetEnabled(false);
}

void DropBallCtrller::InitPos() {
    Object().SetLocalPosition(Object().LocalPosition() * Vec3(0, 1, 1));
}

void DropBallCtrller::KeepInside() {
    _MoveTo(Object().Position().x);
}

bool DropBallCtrller::IsTouchUI() {
    return IsPointerOverUI();
}

void DropBallCtrller::OnFrame() {
    const BallGameMgr& game = BallGameMgr::instance();
    if (game.isGameOver() && game.isGamePause()) return _EndDrag();
    if (Input::WasPressed()) {
        _Press();
    } else if (Input::WasReleased()) {
        _Release();
    }
    // While the pointer is off the screen m_prePos stays put, so on its return the whole distance
    // is made up in one step.
    if (m_isDraging && Utility::IsInputPosInScreen()) _Drag();
}

void DropBallCtrller::_Press() {
    m_isOnUI = IsTouchUI();
    const Ball* ball = BallGameMgr::instance().currentBall();
    m_isDraging = !m_isOnUI && ball && ball->canDrop();
    m_prePos = Input::PointerPosition();
}

void DropBallCtrller::_Release() {
    // Read before _EndDrag, which sets the flag to true.
    const bool wasOnUI = m_isOnUI;
    _EndDrag();
    if (wasOnUI) return;
    const std::optional<RayHit3D> hit =
        Utility::IsInputPosInScreen() ? Physics3D::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()))
                                      : std::nullopt;
    // No hit, or a pointer off the screen, asks for a drop even if no drag was under way; a
    // collider on another layer swallows the release.
    if (!hit) return GameEventMgr::instance().FireEvent(GameEventType::DragUpBall);
    if (hit->collider->Object().GetLayer() == Layer::Named(kPlaneLayer))
        BallGameMgr::instance().m_planeCtr->OnBtnPlane();
}

void DropBallCtrller::_Drag() {
    const Camera& camera = *Camera::Main();
    const float depth = camera.WorldToScreen(Object().Position()).z;
    const Vec2 from = std::exchange(m_prePos, Input::PointerPosition());
    // Both points are taken at the drop point's depth, so dx is in world units: 0.2 of pointer
    // travel moves the ball 0.6 at a factor of 3.
    const float dx = camera.ScreenToWorld({m_prePos, depth}).x - camera.ScreenToWorld({from, depth}).x;
    _MoveTo(Object().Position().x + dx * m_param);
    _DrawAimingLine();
}

void DropBallCtrller::_EndDrag() {
    m_isDraging = false;
    m_isOnUI = true;
    if (m_lineRender) m_lineRender->SetEnabled(false);
}

void DropBallCtrller::_MoveTo(float x) {
    // A ball of radius 0.5 can go from -2.7 to 2.7; with none waiting the radius is 0 and the full
    // 3.2 is open.
    const float reach = m_width - WaitingRadius();
    const Vec3 position = Object().Position();
    Object().SetPosition({std::clamp(x, -reach, reach), position.y, position.z});
}

void DropBallCtrller::_DrawAimingLine() {
    const Vec3 origin = Object().Position() - kUp * WaitingRadius();
    const int steps = static_cast<int>(std::abs(GroundBelow(origin) - Object().Position().y) / m_lineStep);
    m_lineRender->points.clear();
    for (int k = 0; k <= steps; ++k) m_lineRender->points.push_back(origin - kUp * (m_lineStep * float(k)));
    m_lineRender->SetEnabled(BallGameMgr::instance().currentBall() != nullptr);
}

}  // namespace yard
