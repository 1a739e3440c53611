/*
 * Lets objects wait for loads and hands them the finished results when their queue is served.
 * WaitforResource stores a result and registers the object; a pass of the queue then calls
 * UpdateforWait, which feeds the handlers. Even a result that is done from the start waits for
 * that pass.
 */
#include "core/resources/IAsyncObject.h"

#include <algorithm>

#include "core/access/InstanceGetter.h"
#include "core/resources/ResourcesManager.h"
#include "engine/system/Error.h"

namespace yard {

void IAsyncObject::WaitforResource(const LoadResultPtr& loadInfo, AsyncObjectQueue* theQueue) {
    if (!theQueue) theQueue = &InstanceGetter<ResourcesManager>::instance()->theQueue();
    // Equals are inserted behind one another and _TakeFinished searches from the back, so of two
    // finished loads with the same priority the later one is served first.
    const auto place =
        std::ranges::upper_bound(m_waitResources, loadInfo->m_loadPriority, {}, &AsyncLoadResult::m_loadPriority);
    m_waitResources.insert(place, loadInfo);
    theQueue->AddAyncObject(*this);
    m_isReady = false;
}

bool IAsyncObject::UpdateforWait() {
    const Lifetime life = Life();
    while (const LoadResultPtr result = _TakeFinished()) {
        Guarded([&] { result->m_state == LoadState::e_loaded ? updateForItem(result) : updateForBadResource(result); });
        // A handler may destroy this object, after which no member may be touched; true makes the
        // queue clear the slot.
        if (!life.IsAlive()) return true;
    }
    return m_waitResources.empty();
}

LoadResultPtr IAsyncObject::_TakeFinished() {
    const auto found = std::ranges::find_if(m_waitResources.rbegin(), m_waitResources.rend(), &AsyncLoadResult::isDone);
    if (found == m_waitResources.rend()) return nullptr;
    LoadResultPtr result = std::move(*found);
    // The base() of a reverse iterator lies one element further on, hence the step before it.
    m_waitResources.erase(std::next(found).base());
    return result;
}

void IAsyncObject::CancelWaitResources(const LoadResultPtr& loadInfo) {
    std::erase(m_waitResources, loadInfo);
    if (m_waitResources.empty()) m_isReady = true;
}

void IAsyncObject::CancelAllWaitResources() {
    m_waitResources.clear();
    m_isReady = true;
}

void AsyncObjectQueue::RemoveAyncObject(IAsyncObject& obj) {
    // Emptied rather than erased, because a pass may be under way.
    const auto found = std::ranges::find(m_asyncObjList, &obj, &Ref<IAsyncObject>::Get);
    if (found != m_asyncObjList.end()) *found = nullptr;
}

void AsyncObjectQueue::UpdateWaitResources() {
    // An index survives the reallocation that a registration during UpdateforWait can cause, and
    // the size is read anew to reach newcomers.
    for (std::size_t i = 0; i < m_asyncObjList.size(); ++i) {
        IAsyncObject* obj = m_asyncObjList[i].Get();
        if (obj && obj->UpdateforWait()) m_asyncObjList[i] = nullptr;
    }
    std::erase_if(m_asyncObjList, [](const auto& obj) { return !obj; });
}

}  // namespace yard
