/*
 * Drives the camera on two levels: the rig that carries `_ani` is placed at the table and plays
 * the states, while the camera's own object takes the shake and a local offset inside it. `Frame`
 * resets both levels and relies on `FitScreen` for the offset.
 */
#include "games/hex/CameraMgr.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "games/hex/HexGameDataMgr.h"

namespace yard {
namespace {

constexpr Shake kBlowShake{.seconds = 1, .strength = 0.2f, .vibrato = 18, .randomness = 90, .fadesOut = true};
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void CameraMgr::Shake() {
    Tweens::ShakeRotation(Object(), kBlowShake).SetEase(Ease::InOutBounce);
}

void CameraMgr::ShowWinAni() {
    _ani->CrossFade("win", kFadeSeconds);
}

Tween& CameraMgr::StandBack(float distance, float seconds) {
    return Tweens::Value(*this, Object().LocalPosition(), -kForward * distance, seconds,
                         [this](Vec3 position) { Object().SetLocalPosition(position); });
}

void CameraMgr::Frame(Vec3 tablePosition) {
    // Comes first, since a `StandBack` still running would go on writing the local position over
    // the one that `FitScreen` sets.
    Tweens::KillAll(*this);
    _ani->Play("idle");
    _ani->Object().SetPosition(tablePosition);
    FitScreen();
}

void CameraMgr::FitScreen() {
    const float distance = HexGameDataMgr::instance().IsSpecialScreen ? HexGameDataMgr::WindowOffset : 0;
    Object().SetLocalPosition(-kForward * distance);
}

}  // namespace yard
