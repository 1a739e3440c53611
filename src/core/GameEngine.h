// The services that exist only while the building world runs. Its owner publishes it, starts it and ticks it.
#pragma once

#include "core/access/InstanceGetter.h"
#include "core/entity/GfxManager.h"
#include "core/resources/MaterialManager.h"
#include "core/resources/ResourcesManager.h"
#include "core/scenepools/EmptyGameObjectPool.h"
#include "core/scenepools/GameObjectPool.h"
#include "core/timing/DelayTaskManager.h"

namespace yard {

class GameEngine : public Tracked {
public:
    /// Publishes the resource, effect, delayed-task and material services in their `InstanceGetter` slots.
    void Init(Component& mbEp);
    /// A released hub is not started again.
    void Release();

    void BeginTick(float /*fDeltaTime*/) {}
    /// Finished loads reach their objects before the delayed tasks run.
    void EndTick(float fDeltaTime);
    void BeginLateTick(float /*fDeltaTime*/) {}
    void EndLateTick(float fDeltaTime) { GfxMgr.OnLateUpdate(fDeltaTime); }
    void OnApplicationPause(bool /*bPause*/) {}

    Ref<Component> Ep;
    GfxManager GfxMgr;
    ResourcesManager resourcesMgr;
    GameObjectPool gameObjectPool{resourcesMgr};
    EmptyGameObjectPool m_emptyGOPool;
    DelayTaskManager delayTaskMgr;
    MaterialManager matMgr;
};

/// The running one; throws outside the building world.
inline GameEngine& Hub() {
    return *InstanceGetter<GameEngine>::instance();
}

}  // namespace yard
