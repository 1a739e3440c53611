// An entity made from a template, with joints to hang things on and effects to play.
#pragma once

#include "building/entity/C3DBindManager.h"
#include "building/entity/MountPointManager.h"
#include "core/entity/GfxPlayer.h"

namespace yard {

class C3DBaseObject : public Entity, public IBinder, public IPoolObj<int> {
public:
    /// The object itself, unless its model stands on a child of that name.
    static constexpr std::string_view kRootMount = "root";

    virtual void Init(int logieID, ObjectType ot, std::string_view prefabPath, Vec3 position, Quat rotation, int layer,
                      int userData);

    bool isReady() const override { return m_comInited; }
    void AsyncCreateObject(LoadPriority loadPriority) override;
    void SyncCreateObject() override;
    /// Adopts a ready-made object in place of its own.
    void SetGameObject(SceneObject& go);
    void DestoryObject() override;

    int key() const override { return static_cast<int>(m_objType); }
    void reset() override { DestoryObject(); }

    SceneObject* GetGameObject() const override { return m_gameObj.Get(); }
    SceneObject* GetMountPoint(std::string_view name, std::string_view depends = {}) override;
    C3DBindManager& bindMgr() override { return m_bindMgr; }
    std::string_view Name() const override { return m_prefabPath; }

    /// Binds the effect to the mount, when one is named. Answers its id, or 0 while the object is not ready.
    int PlayGfx(std::string_view path, std::string_view mountPoint, std::string_view dependsMountPoint,
                GfxOptions options);
    /// An effect that goes along with the object until it is stopped.
    int PlayFollowingGfx(std::string_view path) { return PlayGfx(path, kRootMount, {}, {.isFollow = true}); }
    void StopGfx(int id);

protected:
    C3DBaseObject() = default;
    /// Sets up the scene object that has just arrived.
    virtual void InitCompoment();

    MountPointManager m_mountPointMgr;
    int m_userData = 0;

private:
    void OnAsyncCreated(SceneObject* go);

    bool m_comInited = false;
    AsyncGameObjectCreater m_asyncCreater{[this](SceneObject* go) { OnAsyncCreated(go); }};
    C3DBindManager m_bindMgr{*this};
};

}  // namespace yard
