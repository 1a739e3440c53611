/*
 * Hands each slot to the sector with the same placeId and turns the wheel by writing its z angle
 * every frame. StartTurn fixes the starting angle and the whole angle to cover; OnFrame then
 * covers it along the curve, marks the won sector and calls onFinishTurn.
 */
#include "meta/wheel/WheelFortuneItemCtrl.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "gamedata/tables/Configs.h"
#include "meta/wheel/WheelFortuneItem.h"
#include "meta/wheel/WheelFortuneMgr.h"

namespace yard {
namespace {

constexpr float kFullTurn = 360;
constexpr float kPointerFadeSeconds = 0.2f;

}  // namespace

void WheelFortuneItemCtrl::OnWake() {
    for (const SceneObject* child : Object().Children()) {
        if (auto* sector = child->Get<WheelFortuneItem>()) list_wheelFortuneItems.push_back(sector);
    }
}

Ref<WheelFortuneItem> WheelFortuneItemCtrl::_SectorAt(int placeId) const {
    const auto found =
        std::ranges::find(list_wheelFortuneItems, placeId, [](const auto& sector) { return sector->placeId; });
    return found == list_wheelFortuneItems.end() ? nullptr : *found;
}

void WheelFortuneItemCtrl::SetInfo() {
    auto slots = WheelFortuneMgr::GetWheelFortuneCfgs();
    // Slots past the number of sectors are dropped, in table order.
    slots.resize(std::min(slots.size(), list_wheelFortuneItems.size()));
    for (const WheelfortuneConfig* slot : slots) {
        if (const auto sector = _SectorAt(slot->placeId)) sector->SetInfo(slot);
    }
}

void WheelFortuneItemCtrl::RestoreSelectState() {
    for (const auto& sector : list_wheelFortuneItems) sector->SetSelectState(false);
}

void WheelFortuneItemCtrl::StartTurn(const WheelfortuneConfig& cfg) {
    wheelFortuneItemSelect = _SectorAt(cfg.placeId);
    if (!wheelFortuneItemSelect) return;
    // Euler z is negated to count clockwise and wrapped into one turn: a z of 90 becomes 270.
    originAngle = glm::mod(-Object().LocalEuler().z, kFullTurn);
    const float sectorAngle = wheelFortuneItemSelect->Object().LocalEuler().z;
    const auto rings = static_cast<float>(Random::Int(min_turnRing, max_turnRing));
    // With the sector at 90, an origin of 30 and 5 rings this is 60 + 1800 = 1860. The wheel ends
    // at 1890 clockwise, a z equal to -90, which cancels the sector's own 90.
    turnAngleCount = std::trunc(sectorAngle) - std::trunc(originAngle) + rings * kFullTurn;
    RestoreSelectState();
    turnAngle = 0;
    turnTime = 0;
    if (m_ArrowAnimator) m_ArrowAnimator->CrossFade(animState, kPointerFadeSeconds);
    isTurning = true;
}

void WheelFortuneItemCtrl::OnFrame() {
    if (!isTurning) return;
    turnTime += Time::Delta();
    const bool isOver = turnTime > max_turnTime;
    // The last frame uses exactly 1, so the wheel reaches the full angle whatever the curve gives
    // at its end.
    turnAngle = turnAngleCount * (isOver ? 1 : animationCurveTurn.Evaluate(turnTime / max_turnTime));
    Object().SetLocalEuler({0, 0, -(originAngle + turnAngle)});
    if (!isOver) return;
    // Cleared before the callback, which therefore finds the wheel at rest.
    isTurning = false;
    wheelFortuneItemSelect->SetSelectState(true);
    if (onFinishTurn) onFinishTurn();
}

}  // namespace yard
