// A loose brick: on the truck, on the pile or in a worker's arms.
#pragma once

#include "building/entity/C3DBindManager.h"
#include "core/entity/EntityRenderer.h"
#include "core/pools/PoolObj.h"

namespace yard {

class C3DBrike final : public IBinder, public INoKeyPoolObj {
public:
    void SetGameObject(SceneObject& go);
    /// In place of any earlier one, so that one `RestoreMaterial` always brings back the brick's own.
    void SetMaterial(std::string_view file);
    void RestoreMaterial() { m_entityRender.RestoreMatrial(); }
    void SetGolden(bool isGolden);
    void reset() override;

    SceneObject* GetGameObject() const override { return m_gameObj.Get(); }
    SceneObject* GetMountPoint(std::string_view, std::string_view) override { return GetGameObject(); }
    C3DBindManager& bindMgr() override { return m_bindMgr; }

private:
    C3DBindManager m_bindMgr{*this};
    Ref<SceneObject> m_gameObj;
    EntityRenderer m_entityRender;
};

}  // namespace yard
