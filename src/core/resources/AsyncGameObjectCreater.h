// Makes one scene object at a time from the building world's pool, loading its template first when needed.
#pragma once

#include <functional>
#include <string_view>

#include "core/resources/IAsyncObject.h"

namespace yard {

class SceneObject;

class AsyncGameObjectCreater final : public IAsyncObject {
public:
    /// Receives null when the template is missing.
    using Callback = std::function<void(SceneObject*)>;

    explicit AsyncGameObjectCreater(Callback loadedCB) : m_onLoadedCB(std::move(loadedCB)) {}

    /// The callback comes at a later tick, never from inside this call.
    void CreateObject(std::string_view prefabPath, LoadPriority loadPriority);
    void CancelLoad();
    bool CheckReady() const { return static_cast<bool>(m_gameObject); }

private:
    void updateForItem(const LoadResultPtr& loadInfo) override;
    void updateForBadResource(const LoadResultPtr& loadInfo) override;
    void DelayInit();
    void _Deliver(SceneObject* made) const;

    Callback m_onLoadedCB;
    /// Made, and waiting for its delivery.
    Ref<SceneObject> m_gameObject;
    int m_delayTaskID = 0;
};

}  // namespace yard
