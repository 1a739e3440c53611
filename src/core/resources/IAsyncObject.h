// Base of whatever waits for loads, and the queue through which a resource manager serves it.
#pragma once

#include <vector>

#include "core/resources/AsyncResourcesLoadResult.h"
#include "engine/scene/Ref.h"

namespace yard {

class AsyncObjectQueue;

class IAsyncObject : public Tracked {
public:
    virtual ~IAsyncObject() = default;

    /// Without a queue it waits on the building world's.
    virtual void WaitforResource(const LoadResultPtr& loadInfo, AsyncObjectQueue* theQueue = nullptr);
    /// Hands over the finished loads, the highest priority first. True when nothing is awaited any more.
    virtual bool UpdateforWait();
    virtual void CancelWaitResources(const LoadResultPtr& loadInfo);
    virtual void CancelAllWaitResources();

    virtual bool isReady() const { return m_isReady; }
    /// True when nothing is awaited.
    bool isProcessing() const { return m_waitResources.empty(); }

protected:
    virtual void updateForItem(const LoadResultPtr& loadInfo) = 0;
    virtual void updateForBadResource(const LoadResultPtr& loadInfo) = 0;

    bool m_isReady = false;

private:
    LoadResultPtr _TakeFinished();

    /// In rising priority.
    std::vector<LoadResultPtr> m_waitResources;
};

/// Does not own the objects; one that is destroyed simply leaves.
class AsyncObjectQueue {
public:
    void AddAyncObject(IAsyncObject& obj) { m_asyncObjList.emplace_back(obj); }
    void RemoveAyncObject(IAsyncObject& obj);
    /// Objects that register meanwhile are served in the same pass.
    void UpdateWaitResources();

private:
    std::vector<Ref<IAsyncObject>> m_asyncObjList;
};

}  // namespace yard
