/*
 * Ties a brick's scene object to its renderer and its bindings. The object must be set before a
 * material is.
 */
#include "building/entity/C3DBrike.h"

#include "core/GameEngine.h"

namespace yard {

void C3DBrike::SetGameObject(SceneObject& go) {
    m_gameObj = go;
    m_entityRender.Init(go);
}

void C3DBrike::SetMaterial(std::string_view file) {
    RestoreMaterial();
    m_entityRender.SetMaterial(file);
}

void C3DBrike::SetGolden(bool isGolden) {
    isGolden ? SetMaterial(MaterialDefine::goldenBrikeMat) : RestoreMaterial();
}

void C3DBrike::reset() {
    m_entityRender.Release();
    // Unbinding needs the object to take it off its joint, so it comes before the recycling.
    m_bindMgr.Reset();
    Hub().gameObjectPool.Recycle(std::exchange(m_gameObj, nullptr));
}

}  // namespace yard
