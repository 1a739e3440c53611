// Hangs objects on the joints of another: bricks on a worker, a load on a truck.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class C3DBindManager;

/// Something that can carry and be carried.
class IBinder {
public:
    virtual SceneObject* GetGameObject() const = 0;
    /// With `depends`, the joint is looked for on the things that hang at that mount.
    virtual SceneObject* GetMountPoint(std::string_view name, std::string_view depends = {}) = 0;
    virtual C3DBindManager& bindMgr() = 0;
    virtual std::string_view Name() const { return {}; }

protected:
    ~IBinder() = default;
};

class C3DBindManager {
public:
    struct Binding {
        IBinder* binder;
        std::string mount;
    };

    explicit C3DBindManager(IBinder& owner) : m_owner(owner) {}

    /// False when the attacher hangs here already, or there is no such mount.
    bool BindToMe(std::string_view mountName, IBinder& attacher, Vec3 offset, Quat rotation, float scale);
    void UnBind(IBinder& attacher);
    /// Lets go of everything, and leaves the owner's own holder.
    void Reset();
    void SetHolder(IBinder* holder) { m_holder = holder; }

    // In the order of binding.
    const std::vector<Binding>& Binders() const { return m_bindInfos; }
    std::vector<IBinder*> GetBinders(std::string_view mount) const;
    bool HasBinded(const IBinder& attacher) const;
    SceneObject* GetMountPoint(std::string_view name, std::string_view depends) const;

private:
    IBinder& m_owner;
    IBinder* m_holder = nullptr;
    std::vector<Binding> m_bindInfos;
};

}  // namespace yard
