/*
 * Keeps an entity's cached place and its scene object in step, and lets the update hooks through
 * only while isReady. The setters write the cache first, so a place set before the object exists
 * is remembered.
 */
#include "core/entity/Entity.h"

namespace yard {

void Entity::setPosition(Vec3 position) {
    positionCache = position;
    if (m_gameObj) m_gameObj->SetPosition(position);
}

void Entity::setRotation(Quat rotation) {
    rotationCache = rotation;
    if (m_gameObj) m_gameObj->SetRotation(rotation);
}

void Entity::setAngleY(float degrees) {
    const Vec3 angles = ToEuler(rotationCache);
    setRotation(FromEuler({angles.x, degrees, angles.z}));
}

void Entity::OnUpdate(float deltaTime) {
    if (isReady()) UpdateImp(deltaTime);
}

void Entity::OnLateUpdate(float deltaTime) {
    if (isReady()) LateUpdateImp(deltaTime);
}

void Entity::OnFixedUpdate(float deltaTime) {
    if (isReady()) FixedUpdateImp(deltaTime);
}

}  // namespace yard
