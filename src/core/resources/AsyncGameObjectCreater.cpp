/*
 * Delivers a scene object through the callback by one of two paths. When the pool can supply one
 * at once, it is parked out of sight and delivered by a task one frame later; otherwise the
 * template is awaited, and the object is instantiated and delivered directly. Only the first path
 * keeps the object in m_gameObject, so that is what CancelLoad has to give back.
 */
#include "core/resources/AsyncGameObjectCreater.h"

#include <utility>

#include "core/GameEngine.h"
#include "engine/system/Log.h"

namespace yard {
namespace {

constexpr Vec3 kOutOfSight{0, -100, 0};

}  // namespace

void AsyncGameObjectCreater::CreateObject(std::string_view prefabPath, LoadPriority loadPriority) {
    m_gameObject = Hub().gameObjectPool.Instantiate(prefabPath, false, true);
    if (!m_gameObject) return WaitforResource(Hub().resourcesMgr.AsyncLoadGameObject(prefabPath, loadPriority));

    m_gameObject->SetPosition(kOutOfSight);
    // Readiness precedes delivery here: the callback is still one frame away.
    m_isReady = true;
    m_delayTaskID = Hub().delayTaskMgr.DoItDelayByFrame({this, &AsyncGameObjectCreater::DelayInit}, 1);
}

void AsyncGameObjectCreater::CancelLoad() {
    CancelAllWaitResources();
    const int task = std::exchange(m_delayTaskID, 0);
    const Ref<SceneObject> undelivered = std::exchange(m_gameObject, nullptr);
    if (const Ref<GameEngine> hub = InstanceGetter<GameEngine>::instance()) {
        hub->delayTaskMgr.RemoveTask(task);
        hub->gameObjectPool.Recycle(undelivered);
    }
}

void AsyncGameObjectCreater::updateForItem(const LoadResultPtr& loadInfo) {
    m_isReady = true;
    SceneObject* made = Hub().gameObjectPool.Instantiate(std::dynamic_pointer_cast<Template>(loadInfo->m_asset), true);
    // Comes after the instantiation, because resetting a result clears its asset.
    Hub().resourcesMgr.RecycleLoader(loadInfo);
    if (made) _Deliver(made);
}

void AsyncGameObjectCreater::updateForBadResource(const LoadResultPtr& loadInfo) {
    m_isReady = true;
    Log::Error("entity resources {} loaded failed !", loadInfo->m_relativeFile);
    Hub().resourcesMgr.RecycleLoader(loadInfo);
    _Deliver(nullptr);
}

void AsyncGameObjectCreater::DelayInit() {
    // Forgotten first: the callback owns the object, and may start the next making.
    m_delayTaskID = 0;
    _Deliver(std::exchange(m_gameObject, nullptr).Get());
}

void AsyncGameObjectCreater::_Deliver(SceneObject* made) const {
    if (m_onLoadedCB) m_onLoadedCB(made);
}

}  // namespace yard
