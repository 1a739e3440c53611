/*
 * Ticks registered objects by position, while additions and removals are queued until
 * `BeforeUpdate` applies them at the start of `OnUpdate`. Late and fixed passes use the list as
 * the last `OnUpdate` left it, so a new object gets neither until then.
 */
#include "core/timing/UpdateObjectManager.h"

#include <algorithm>

#include "engine/system/Error.h"

namespace yard {
namespace {

void EraseFirst(std::vector<Ref<IUpdater>>& list, const Ref<IUpdater>& obj) {
    const auto found = std::ranges::find(list, obj.Life(), &Ref<IUpdater>::Life);
    if (found != list.end()) list.erase(found);
}

}  // namespace

void UpdateObjectManager::addToUpdateList(IUpdater& obj) {
    m_addCache.emplace_back(obj);
}

IUpdater& UpdateObjectManager::removeFromUpdateList(IUpdater& obj) {
    // The entry stays in the list for now, so this flag is what stops a pass already under way
    // from calling it.
    obj.setValid(false);
    m_listToRemove.emplace_back(obj);
    // Also withdraws an addition still waiting, which would otherwise make the object valid again.
    EraseFirst(m_addCache, obj);
    return obj;
}

void UpdateObjectManager::clearUpdate() {
    m_updateList.clear();
    m_listToRemove.clear();
    m_addCache.clear();
}

void UpdateObjectManager::BeforeUpdate(float) {
    // Removals go first, so an object removed and then added again within one frame stays in the
    // list.
    for (const auto& obj : m_listToRemove) EraseFirst(m_updateList, obj);
    m_listToRemove.clear();
    m_updateList.insert(m_updateList.end(), m_addCache.begin(), m_addCache.end());
    for (const auto& obj : m_addCache) {
        if (obj) obj->setValid(true);
    }
    m_addCache.clear();
    std::erase_if(m_updateList, [](const auto& obj) { return !obj; });
}

void UpdateObjectManager::OnUpdate(float deltaTime) {
    BeforeUpdate(deltaTime);
    _Tick(&IUpdater::OnUpdate, deltaTime);
}

void UpdateObjectManager::OnLateUpdate(float deltaTime) {
    _Tick(&IUpdater::OnLateUpdate, deltaTime);
}

void UpdateObjectManager::OnFixedUpdate(float deltaTime) {
    _Tick(&IUpdater::OnFixedUpdate, deltaTime);
}

void UpdateObjectManager::_Tick(void (IUpdater::*tick)(float), float deltaTime) {
    // By position, because an object may clear the list.
    for (std::size_t i = 0; i < m_updateList.size(); ++i) {
        IUpdater* obj = m_updateList[i].Get();
        if (obj && obj->valid()) Guarded([&] { (obj->*tick)(deltaTime); });
    }
}

}  // namespace yard
