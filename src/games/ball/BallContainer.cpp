/*
 * Fills one tube with its lock ball, background and lid, and plays its two motions: the bottom
 * opening and the lid coming down. The lock ball is cleared and built anew rather than changed, so
 * a new target, a new skin and a repeated start share one path.
 */
#include "games/ball/BallContainer.h"

#include "core/helpers/GameObjectEx.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/resources/Resources.h"
#include "gamedata/SkinDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/balls/BallSpawner.h"
#include "games/ball/data/BallGamDataMgr.h"

namespace yard {
namespace {

constexpr float kRaisedLidY = 15;
constexpr float kLidSeconds = 1.5f;

// The old children go first, so a template that fails to load leaves the parent empty.
void ReplaceChildren(SceneObject& parent, const std::string& templatePath) {
    GameObjectEx::ClearChildren(parent);
    if (const TemplatePtr look = Resources::Load<Template>(templatePath)) look->Instantiate(&parent);
}

}  // namespace

void BallContainer::Init() {
    InitLockBall();
    SetTopShow(true);
}

// A target of 0, or a spawn that yields nothing, leaves `lockBall()` null.
void BallContainer::InitLockBall() {
    _RemoveLockBall();
    const int target = BallGamDataMgr::instance().unlockBallId();
    if (target != 0) m_lockBall = BallSpawner::instance().SpawnLockBall(target, *m_lockBallRoot);
    if (m_lockBall) m_lockBall->SetBallState(BallState::LockBall);
}

void BallContainer::UseNewSkin() {
    if (const SkinConfig* skin = SkinConfigManager::instance().GetConfig(SkinDataMgr::instance().ball2048SkinId())) {
        ReplaceChildren(*m_bgRoot, skin->bgPath + "/Prefab/bg");
        ReplaceChildren(*m_topCheck, skin->bgPath + "/Prefab/topBg");
    }
    InitLockBall();
}

void BallContainer::OpenPipeline() {
    m_animBottom->SetTrigger("open");
    _RemoveLockBall();
}

void BallContainer::PlayTopShowAnim() {
    // The lid jumps to local y 15, then takes 1.5 seconds to reach the place stored on waking.
    m_topCheck->SetLocalPosition({m_initTopPos.x, kRaisedLidY, m_initTopPos.z});
    Tweens::LocalMove(*m_topCheck, m_initTopPos, kLidSeconds);
}

void BallContainer::_RemoveLockBall() {
    GameObjectEx::ClearChildren(*m_lockBallRoot);
    m_lockBall = nullptr;
}

}  // namespace yard
