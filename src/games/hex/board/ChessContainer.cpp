/*
 * Controls what one cell shows and whether it takes a piece, with the state of its sphere collider
 * serving as the open flag. Init has to run first, as it finds the parts that the other methods
 * use.
 */
#include "games/hex/board/ChessContainer.h"

#include "engine/physics/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Random.h"
#include "games/hex/HexTimer.h"

namespace yard {
namespace {

constexpr float kLongestScatter = 0.25f;

}  // namespace

void ChessContainer::Init() {
    _touchRender = Object().FindDescendant("touchRender");
    // Needs the touch object found just above.
    ShowLight(false);
    _render = Object().Get<MeshRenderer>();
    _sphereCollider = Object().GetInChildren<SphereCollider3D>();
}

void ChessContainer::OpenContainer() {
    _sphereCollider->SetEnabled(true);
}

void ChessContainer::CloseContainer() {
    _sphereCollider->SetEnabled(false);
}

bool ChessContainer::IsOpen() const {
    return _sphereCollider->IsEnabled();
}

void ChessContainer::ShowLight(bool show) {
    _touchRender->SetActive(show);
}

void ChessContainer::ShowContainerRender(bool show) {
    // Each cell draws its own delay of up to a quarter of a second.
    HexTimer::New(*this, Random::Float(0, kLongestScatter), [this, show] { ShowContainerRenderNow(show); });
}

void ChessContainer::ShowContainerRenderNow(bool show) {
    _render->SetEnabled(show);
}

}  // namespace yard
