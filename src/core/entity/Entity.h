// Base of the building world's 3D things: it has a place before it has a scene object, and works once that is there.
#pragma once

#include <string>

#include "core/resources/AsyncLoadResult.h"
#include "core/timing/UpdateObjectManager.h"
#include "engine/scene/SceneObject.h"

namespace yard {

enum class ObjectType { e_none, e_gfx, e_Character, Count };

class Entity : public IUpdater {
public:
    int LogicID() const { return m_logicID; }
    void setLogicID(int id) { m_logicID = id; }
    int Layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }
    ObjectType ObjType() const { return m_objType; }
    Ref<SceneObject> gameObject() const { return m_gameObj; }

    // The setters also move the scene object, if there is one yet.
    Vec3 Position() const { return positionCache; }
    void setPosition(Vec3 position);
    Quat Rotation() const { return rotationCache; }
    void setRotation(Quat rotation);
    float angleY() const { return ToEuler(rotationCache).y; }
    void setAngleY(float degrees);

    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;
    void OnFixedUpdate(float deltaTime) override;

    virtual bool isReady() const = 0;
    virtual void AsyncCreateObject(LoadPriority loadPriority) = 0;
    virtual void SyncCreateObject() = 0;
    virtual void DestoryObject() = 0;

protected:
    // Called only while `isReady`.
    virtual void UpdateImp(float /*deltaTime*/) {}
    virtual void LateUpdateImp(float /*deltaTime*/) {}
    virtual void FixedUpdateImp(float /*deltaTime*/) {}

    int m_logicID = 0;
    int m_layer = 0;
    ObjectType m_objType = ObjectType::e_none;
    Ref<SceneObject> m_gameObj;
    std::string m_prefabPath;
    Vec3 positionCache{0};
    Quat rotationCache{kNoRotation};
};

}  // namespace yard
