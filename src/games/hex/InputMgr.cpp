/*
 * Polls the pointer and turns a held press into calls on one receiver: TouchBegin, Touching on
 * each frame, then TouchEnd. The receiver is chosen by the layer of what a ray from the camera
 * hits, and it keeps the press until release, wherever the pointer goes.
 */
#include "games/hex/InputMgr.h"

#include <utility>

#include "core/helpers/Utility.h"
#include "core/io/CLog.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"
#include "games/hex/ConstData.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/tools/HammerCtr.h"
#include "games/hex/tools/PlaneCtr.h"

namespace yard {
namespace {

constexpr float kRayLength = 100;
constexpr LayerMask kTouchable =
    Layer::Mask(ConstData::ChessSpawn) | Layer::Mask(ConstData::Chess) | Layer::Mask(ConstData::Plane);

// kTouchable lets only three layers through, so what is neither spawner nor piece is the plane.
ITouch& ReceiverOf(int layer) {
    if (layer == ConstData::ChessSpawn) return ChessSpawner::instance();
    if (layer == ConstData::Chess) return HammerCtr::instance();
    CLog::Log("touch plane");
    return PlaneCtr::instance();
}

}  // namespace

bool InputMgr::IsTouchUI() {
    return IsPointerOverUI();
}

void InputMgr::OnFirstFrame() {
    mCamera = Camera::Main();
}

void InputMgr::OnFrame() {
    // A press that hits nothing leaves touchMgr null, so the ray is cast again on later frames
    // while it is held.
    if (!touchMgr && Input::IsHeld() && Utility::IsInputPosInScreen()) _BeginPress();
    if (!touchMgr) return;
    touchMgr->Touching(Input::PointerPosition());
    if (!Input::IsHeld()) std::exchange(touchMgr, nullptr)->TouchEnd(Input::PointerPosition());
}

void InputMgr::_BeginPress() {
    const auto hit = Physics3D::Raycast(mCamera->ScreenPointToRay(Input::PointerPosition()), kRayLength, kTouchable);
    if (!hit || IsTouchUI()) return;
    SceneObject& touched = hit->collider->Object();
    touchMgr = &ReceiverOf(touched.GetLayer());
    touchMgr->TouchBegin(Input::PointerPosition(), touched);
}

}  // namespace yard
