// Asynchronous loads with a callback each, straight from the resource store and without a cache.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/access/ManualSingleton.h"
#include "engine/resources/Resources.h"

namespace yard {

class ResourceLoader : public ManualSingleton<ResourceLoader> {
public:
    template <class T>
    std::shared_ptr<T> LoadResource(std::string_view path) {
        return Resources::Load<T>(path);
    }

    /// `onFinish` is called from a later `Update`, with null when the asset is missing.
    template <class T>
    void LoadResourceAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onFinish) {
        const auto request = Resources::LoadAsync(path, typeid(T));
        m_pending.push_back({request, [request, onFinish] { onFinish(std::static_pointer_cast<T>(request->asset)); }});
    }

    void Update(float /*fDeltaTime*/) {
        std::vector<Pending> finished;
        std::ranges::copy_if(m_pending, std::back_inserter(finished), &Pending::IsDone);
        std::erase_if(m_pending, std::mem_fn(&Pending::IsDone));
        for (const Pending& load : finished) load.finish();
    }

    /// Forgets the loads under way.
    void Destroy() { m_pending.clear(); }

private:
    struct Pending {
        std::shared_ptr<ResourceRequest> request;
        std::function<void()> finish;

        bool IsDone() const { return request->isDone; }
    };

    std::vector<Pending> m_pending;
};

}  // namespace yard
