/*
 * Sets up, ticks and releases the engine's managers, four of which are published through
 * InstanceGetter.
 */
#include "core/GameEngine.h"

namespace yard {

void GameEngine::Init(Component& mbEp) {
    Ep = mbEp;
    resourcesMgr.Init();
    InstanceGetter<ResourcesManager>::setInstance(resourcesMgr);
    InstanceGetter<GfxManager>::setInstance(GfxMgr);
    InstanceGetter<DelayTaskManager>::setInstance(delayTaskMgr);
    InstanceGetter<MaterialManager>::setInstance(matMgr);
}

// Resources are updated before the delayed tasks of the same tick.
void GameEngine::EndTick(float fDeltaTime) {
    resourcesMgr.OnUpdate();
    delayTaskMgr.OnUpdate(fDeltaTime);
}

// The published instances are cleared last, so the managers can still be reached through
// InstanceGetter while the pools, materials and resources are released.
void GameEngine::Release() {
    GfxMgr.ClearAll();
    gameObjectPool.ReleasePool();
    m_emptyGOPool.Release();
    matMgr.Release();
    resourcesMgr.Release();
    InstanceGetter<GfxManager>::setInstance(nullptr);
    InstanceGetter<DelayTaskManager>::setInstance(nullptr);
    InstanceGetter<MaterialManager>::setInstance(nullptr);
    InstanceGetter<ResourcesManager>::setInstance(nullptr);
}

}  // namespace yard
