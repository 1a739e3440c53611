/*
 * Plays ready-made effects by moving them between parents: a child of a pool root is idle, and one
 * under `m_effRoot` is playing until a timed routine hides it and hands it back. Nothing is
 * created here, so an emptied pool means no effect.
 */
#include "games/ball/BallEffectMgr.h"

#include <algorithm>

#include "gamedata/tables/Configs.h"
#include "games/ball/BallContainerCtrller.h"
#include "games/ball/BallEffect.h"
#include "games/ball/DropBallCtrller.h"

namespace yard {
namespace {

constexpr float kEffectSeconds = 2;

}  // namespace

void BallEffectMgr::PlayMergeBallEffect(Vec3 pos, int combo, int ballId) {
    // Needs at least one pool. With three, combo 2 takes index 1, and combo 5 is held to 3 and
    // takes index 2.
    SceneObject& pool = *m_poolRoot[std::clamp<int>(combo, 1, std::ssize(m_poolRoot)) - 1];
    if (pool.ChildCount() == 0) return;
    SceneObject& effect = pool.Child(0);
    // Words of a quick chain would pile up: only the newest stays.
    for (BallEffect* playing : m_effRoot->GetAllInChildren<BallEffect>()) playing->HidePraise();
    effect.SetParent(m_effRoot.Get());
    effect.SetPosition(pos);
    BallEffect& look = *effect.Get<BallEffect>();
    look.ShowPraise(pos.x, BallContainerCtrller::instance().curBallContainer().Object().Position().x,
                    DropBallCtrller::m_width);
    effect.SetActive(true);
    const BallConfig& row = BallConfigManager::instance().Require(ballId);
    look.PlayEffect(row.effColorR, row.effColorG, row.effColorB);
    RecycleToPool({effect, pool, kEffectSeconds});
}

SceneObject* BallEffectMgr::GetAutoMergeEffect() const {
    return m_autoMergeRoot->ChildCount() > 0 ? &m_autoMergeRoot->Child(0) : nullptr;
}

// Takes its data by value, since the routine goes on after the caller's `EffectRecycleData` is
// gone.
Routine BallEffectMgr::_RecycleToPool(EffectRecycleData data) {
    co_yield Seconds(data.m_time);
    data.m_child->SetActive(false);
    data.m_child->SetParent(data.m_parent.Get());
}

}  // namespace yard
