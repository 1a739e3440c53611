// Base of the managers that tick many objects; additions and removals wait for a safe point.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace yard {

class IUpdater : public Tracked {
public:
    virtual ~IUpdater() = default;

    /// Whether its manager calls it.
    bool valid() const { return m_isValid; }
    void setValid(bool isValid) { m_isValid = isValid; }

    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnLateUpdate(float deltaTime) = 0;
    virtual void OnFixedUpdate(float deltaTime) = 0;

private:
    bool m_isValid = false;
};

/// Does not own the objects; one that is destroyed simply leaves.
class UpdateObjectManager : public Tracked {
public:
    virtual ~UpdateObjectManager() = default;

    /// It joins at the next `OnUpdate`.
    virtual void addToUpdateList(IUpdater& obj);
    /// It is skipped from now on.
    virtual IUpdater& removeFromUpdateList(IUpdater& obj);
    virtual void clearUpdate();

    virtual void BeforeUpdate(float deltaTime);
    virtual void OnUpdate(float deltaTime);
    virtual void OnLateUpdate(float deltaTime);
    virtual void OnFixedUpdate(float deltaTime);

protected:
    std::vector<Ref<IUpdater>> m_updateList;

private:
    void _Tick(void (IUpdater::*tick)(float), float deltaTime);

    std::vector<Ref<IUpdater>> m_listToRemove;
    std::vector<Ref<IUpdater>> m_addCache;
};

}  // namespace yard
