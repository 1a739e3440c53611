// One playing effect: it ages from the moment its object arrives, fades out, and may follow a target.
#pragma once

#include "core/entity/Entity.h"
#include "core/pools/PoolObj.h"
#include "core/resources/AsyncGameObjectCreater.h"

namespace yard {

struct GfxOptions {
    Ref<SceneObject> bindTo;
    /// Along the effect's own axes from the target; without a target, the place in the world.
    Vec3 offset{0};
    /// Likewise.
    Vec3 euler{0};
    float scale = 1;
    /// In seconds; 0 or less plays until it is stopped.
    float length = 0;
    bool isFollow = false;
    bool inheritRotation = true;
};

class GfxPlayer final : public Entity, public INoKeyPoolObj {
public:
    /// Frames a second of a fade; nothing is timed by it.
    static constexpr float GFX_FADE_FPS = 20.0f;
    static constexpr float INFINITE_FADE_TIME = 0.2f;

    void Init(int id, std::string_view path, const GfxOptions& options);
    /// Begins the fade-out.
    void Stop();
    /// Scales the object, or keeps the scale for when it arrives.
    void DoScale(float scale);
    void ScaleTo(float scale);
    /// False once its manager may recycle it.
    bool isActive() const { return m_isActive; }

    bool isReady() const override { return static_cast<bool>(m_gameObj); }
    void AsyncCreateObject(LoadPriority loadPriority) override;
    void SyncCreateObject() override;
    void DestoryObject() override;
    void OnLateUpdate(float deltaTime) override;
    void reset() override;
    /// The object arrived, or could not be made when `go` is null.
    void OnCreated(SceneObject* go);

private:
    void LateUpdateImp(float deltaTime) override;
    void _PlaceOnTarget();
    bool _IsEndless() const { return m_options.length <= 0; }

    GfxOptions m_options;
    float m_suriveTime = 0;
    /// What is left of the fade-out.
    float m_limitLife = 0;
    bool m_isFadeoutting = false;
    bool m_bScaled = false;
    bool m_isActive = false;
    bool m_hasArrived = false;
    AsyncGameObjectCreater m_asyncGameObjectCreater{[this](SceneObject* go) { OnCreated(go); }};
};

}  // namespace yard
