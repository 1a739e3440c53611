/*
 * Balls leaving play are stripped and parked under this object, then handed out again by model,
 * oldest first. Parentage tells whether a ball is already parked, so a second add does nothing.
 */
#include "games/ball/balls/BallPooMgr.h"

#include "core/helpers/GameObjectEx.h"
#include "engine/system/Time.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/PlaneCtr2048.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/balls/BallSpawner.h"

namespace yard {
namespace {

constexpr float kRestSeconds = 0.25f;

}  // namespace

Ball* BallPooMgr::GetBallFromPool(int modelId) {
    auto& queue = m_dicBallPool[modelId];
    // Balls are queued in the order they came, so if the front one has rested for less than
    // kRestSeconds, the others have too.
    if (queue.empty() || Time::Now() - queue.front()->m_addToPoolTime < kRestSeconds) return nullptr;
    Ball& ball = *queue.front();
    queue.pop_front();
    return &ball;
}

void BallPooMgr::AddToPool(Ball& ball) {
    if (ball.Object().Parent() == &Object()) return;
    ball.EndStay();
    ball.setHasPlane(false);
    BallGameMgr::instance().m_planeCtr->OnBallLeft(ball);
    ball.DropAutoMergeEffect();
    ball.Object().SetParent(&Object());
    if (ball.m_modelId > BallSpawner::m_maxPrefabCount) return ball.Object().Destroy();
    ball.m_addToPoolTime = Time::Now();
    m_dicBallPool[ball.m_modelId].push_back(ball);
}

void BallPooMgr::Clear() {
    GameObjectEx::ClearChildren(Object());
    m_dicBallPool.clear();
}

}  // namespace yard
