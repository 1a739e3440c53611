// Lends out the scene's ready-made merge effects and auto-merge markers.
#pragma once

#include <vector>

#include "core/access/SingletonMono.h"

namespace yard {

struct EffectRecycleData {
    Ref<SceneObject> m_child;
    Ref<SceneObject> m_parent;
    float m_time = 0;
};

class BallEffectMgr : public SingletonMono<BallEffectMgr> {
public:
    /// Shows nothing when every effect of that combo is playing.
    void PlayMergeBallEffect(Vec3 pos, int combo, int ballId);
    /// An idle marker, or null; giving it another parent takes it out of the pool.
    SceneObject* GetAutoMergeEffect() const;
    void RecycleToPool(EffectRecycleData data) { StartRoutine(_RecycleToPool(data)); }

    /// The idle effects of combo 1, 2 and so on; the last serves every higher combo.
    std::vector<Ref<SceneObject>> m_poolRoot;
    Wired<SceneObject> m_autoMergeRoot;
    Wired<SceneObject> m_effRoot;

private:
    Routine _RecycleToPool(EffectRecycleData data);
};

}  // namespace yard
