/*
 * Makes bricks from pooled parts and finds them again by their scene object, which is the key of
 * the map that owns them.
 */
#include "building/entity/C3DBrikeFactory.h"

#include "core/GameEngine.h"

namespace yard {

C3DBrike* C3DBrikeFactory::Create(std::string_view prefab) {
    SceneObject* object = Hub().gameObjectPool.Instantiate(prefab, true, true);
    if (!object) return nullptr;
    const auto& brike = m_goToBrike[object] = m_brikePool.allocT();
    brike->SetGameObject(*object);
    return brike.get();
}

void C3DBrikeFactory::Recycle(C3DBrike& brike) {
    // The brick must still hold its scene object, or its entry is not found and nothing happens.
    // The entry leaves the map before the brick is pooled.
    if (auto entry = m_goToBrike.extract(brike.GetGameObject())) m_brikePool.recycle(std::move(entry.mapped()));
}

C3DBrike* C3DBrikeFactory::QueryBrike(const SceneObject* go) const {
    const auto found = m_goToBrike.find(go);
    return found == m_goToBrike.end() ? nullptr : found->second.get();
}

}  // namespace yard
