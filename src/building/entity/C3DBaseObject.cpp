/*
 * Runs the life of an entity's scene object. `Init` only notes what to make; the object then comes
 * from the pool, from the async loader or from outside, and all three ways meet in
 * `OnAsyncCreated`, which sets it up and makes the entity ready. Each way first lets go of the
 * earlier object through `DestoryObject`.
 */
#include "building/entity/C3DBaseObject.h"

#include "core/GameEngine.h"
#include "core/io/CLog.h"

namespace yard {

void C3DBaseObject::Init(int logieID, ObjectType ot, std::string_view prefabPath, Vec3 position, Quat rotation,
                         int layer, int userData) {
    m_logicID = logieID;
    m_objType = ot;
    m_prefabPath = prefabPath;
    m_layer = layer;
    m_userData = userData;
    setPosition(position);
    setRotation(rotation);
}

void C3DBaseObject::AsyncCreateObject(LoadPriority loadPriority) {
    DestoryObject();
    m_asyncCreater.CreateObject(m_prefabPath, loadPriority);
}

void C3DBaseObject::SyncCreateObject() {
    DestoryObject();
    OnAsyncCreated(Hub().gameObjectPool.Instantiate(m_prefabPath, true, true));
}

void C3DBaseObject::SetGameObject(SceneObject& go) {
    // The tag is copied while the old object is still held; the next line gives it up.
    if (m_gameObj) go.SetTag(m_gameObj->Tag());
    DestoryObject();
    OnAsyncCreated(&go);
}

void C3DBaseObject::OnAsyncCreated(SceneObject* go) {
    m_gameObj = go;
    InitCompoment();
}

void C3DBaseObject::InitCompoment() {
    // After a failed load the entity stays not ready, so `PlayGfx` answers 0.
    if (!m_gameObj) return CLog::LogError("entity {0} create failed!", m_prefabPath);
    // Position and rotation may have been set before there was an object, so they are applied from
    // the caches.
    m_gameObj->SetPosition(positionCache);
    m_gameObj->SetRotation(rotationCache);
    m_gameObj->SetLayerInChildren(m_layer);
    m_comInited = true;
}

void C3DBaseObject::DestoryObject() {
    // A load still under way must not deliver its object after this.
    m_asyncCreater.CancelLoad();
    m_mountPointMgr.Reset();
    // Unbinding has to come before the recycling: it needs the scene objects to take them off
    // their joints, or attached things would go into the pool along with this one.
    m_bindMgr.Reset();
    Hub().gameObjectPool.Recycle(std::exchange(m_gameObj, nullptr));
    m_comInited = false;
}

SceneObject* C3DBaseObject::GetMountPoint(std::string_view name, std::string_view depends) {
    if (name.empty() || name == kRootMount) {
        SceneObject* feet = m_gameObj ? m_gameObj->Find(kRootMount) : nullptr;
        return feet ? feet : GetGameObject();
    }
    return depends.empty() ? m_mountPointMgr.FindMountPoint(name) : m_bindMgr.GetMountPoint(name, depends);
}

int C3DBaseObject::PlayGfx(std::string_view path, std::string_view mountPoint, std::string_view dependsMountPoint,
                           GfxOptions options) {
    if (!isReady()) return 0;
    // Replaces whatever `bindTo` the caller had set, also with null when no mount is named.
    options.bindTo = mountPoint.empty() ? nullptr : GetMountPoint(mountPoint, dependsMountPoint);
    return Hub().GfxMgr.PlayGfx(path, options);
}

void C3DBaseObject::StopGfx(int id) {
    Hub().GfxMgr.StopGfx(id);
}

}  // namespace yard
