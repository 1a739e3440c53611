// Owns the interface's resource manager and ticks it in every scene.
#pragma once

#include "core/resources/ResourcesManager.h"
#include "engine/scene/Component.h"

namespace yard {

class UIResourcesLoaderProxy {
public:
    /// The tick runs for as long as `Ep` lives.
    void Init(Component& Ep);
    /// The next tick empties the cache and is the last.
    void Exit() { m_exitFlag = true; }
    ResourcesManager& ResourcesMgr() { return m_resMgr; }

private:
    Routine _Tick();

    ResourcesManager m_resMgr;
    TaskHandle m_tick;
    bool m_exitFlag = false;
};

}  // namespace yard
