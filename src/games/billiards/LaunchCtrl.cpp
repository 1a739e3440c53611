/*
 * Shows the aim line only while the game waits for a shot, and sets its two ends anew in each
 * physics step.
 */
#include "games/billiards/LaunchCtrl.h"

#include "engine/physics/Physics3D.h"
#include "engine/render/effects/LineRenderer.h"
#include "games/billiards/BilliardsMgr.h"

namespace yard {
namespace {

constexpr float kLift = 0.1f;

}  // namespace

void LaunchCtrl::OnPhysicsStep() {
    const BilliardsMgr* game = BilliardsMgr::Running();
    const bool isShown = game && game->billiardsState == BilliardsState::WaitShoot;
    dirLine->SetEnabled(isShown);
    if (!isShown) return;
    // Adds missing points and keeps those already there, so that both indexes below are valid.
    dirLine->points.resize(2, Vec3(0));
    const Vec3 start = Object().Position() + kUp * kLift;
    dirLine->points[0] = start;
    if (const auto hit = Physics3D::Raycast({start, -Object().Right()})) dirLine->points[1] = hit->point;
}

}  // namespace yard
