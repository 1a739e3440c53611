/*
 * Init starts a coroutine that updates the manager once a frame and, once the exit flag is set,
 * releases it.
 */
#include "core/ui/UIResourcesLoaderProxy.h"

namespace yard {

void UIResourcesLoaderProxy::Init(Component& Ep) {
    m_resMgr.Init();
    m_exitFlag = false;
    m_tick.Cancel();
    m_tick = Ep.StartRoutine(_Tick());
}

Routine UIResourcesLoaderProxy::_Tick() {
    while (!m_exitFlag) {
        m_resMgr.OnUpdate();
        co_yield NextFrame();
    }
    m_resMgr.Release();
}

}  // namespace yard
