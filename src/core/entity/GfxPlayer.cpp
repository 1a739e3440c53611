/*
 * Runs one effect from load to recycling. OnCreated scales and places the object, LateUpdateImp
 * counts its life down, and Stop switches to the fade-out. Once isActive is false the manager may
 * recycle it, and reset prepares it for its next use. Loading time does not count, because
 * LateUpdateImp runs only while there is an object.
 */
#include "core/entity/GfxPlayer.h"

#include "core/GameEngine.h"
#include "engine/render/effects/ParticleSystem.h"

namespace yard {
namespace {

constexpr float kSmallestScale = 0.0001f;
constexpr float kFadeShareOfLength = 0.2f;

}  // namespace

void GfxPlayer::Init(int id, std::string_view path, const GfxOptions& options) {
    m_logicID = id;
    m_prefabPath = path;
    m_objType = ObjectType::e_gfx;
    m_options = options;
    m_options.scale = std::max(options.scale, kSmallestScale);
    m_suriveTime = options.length;
    m_isActive = true;
}

void GfxPlayer::AsyncCreateObject(LoadPriority loadPriority) {
    m_asyncGameObjectCreater.CancelLoad();
    m_asyncGameObjectCreater.CreateObject(m_prefabPath, loadPriority);
}

void GfxPlayer::SyncCreateObject() {
    OnCreated(InstanceGetter<GameEngine>::instance()->gameObjectPool.Instantiate(m_prefabPath, true, true));
}

void GfxPlayer::DestoryObject() {
    m_asyncGameObjectCreater.CancelLoad();
    // Without a hub there is no pool to give the object to, so only the reference is dropped.
    if (const Ref<GameEngine> hub = InstanceGetter<GameEngine>::instance()) hub->gameObjectPool.Recycle(m_gameObj);
    m_gameObj = nullptr;
    m_hasArrived = false;
}

void GfxPlayer::OnCreated(SceneObject* go) {
    m_gameObj = go;
    m_hasArrived = true;
    if (!go) return;
    if (m_options.scale != 1) DoScale(m_options.scale);
    if (m_options.bindTo) return _PlaceOnTarget();
    go->SetPosition(m_options.offset);
    go->SetEuler(m_options.euler);
}

void GfxPlayer::_PlaceOnTarget() {
    const SceneObject& target = *m_options.bindTo;
    const Quat rotation = m_options.inheritRotation ? target.Rotation() : m_gameObj->Rotation();
    // The offset turns with the rotation: a target at (10, 0, 0), turned halfway round y, with an
    // offset of (1, 0, 0) puts the effect at (9, 0, 0).
    m_gameObj->SetPosition(target.Position() + rotation * m_options.offset);
    m_gameObj->SetRotation(rotation * FromEuler(m_options.euler));
}

void GfxPlayer::DoScale(float scale) {
    if (!m_gameObj) {
        m_options.scale = scale;
        return;
    }
    m_gameObj->SetLocalScale(scale);
    m_bScaled = true;
}

void GfxPlayer::ScaleTo(float scale) {
    DoScale(scale);
    // DoScale stores the scale only while there is no object, so it is stored here for the other
    // case.
    m_options.scale = scale;
}

void GfxPlayer::OnLateUpdate(float deltaTime) {
    // The object could not be made, or was destroyed under it.
    if (m_hasArrived && !m_gameObj) m_isActive = false;
    Entity::OnLateUpdate(deltaTime);
}

void GfxPlayer::LateUpdateImp(float deltaTime) {
    if (m_isFadeoutting) {
        m_limitLife -= deltaTime;
        m_isActive = m_limitLife > 0;
        if (!m_isActive) return;
    } else if (!_IsEndless()) {
        m_suriveTime -= deltaTime;
        if (m_suriveTime <= 0) return Stop();
    }
    if (m_options.isFollow && m_options.bindTo) _PlaceOnTarget();
}

void GfxPlayer::Stop() {
    if (m_gameObj && (_IsEndless() || m_suriveTime > 0)) {
        for (ParticleSystem* particles : m_gameObj->GetAllInChildren<ParticleSystem>()) particles->Stop();
    }
    m_isFadeoutting = true;
    // With a length of 5, stopping with 3 seconds left fades for 1 second, and with 0.5 left for
    // 0.5. When the life has run out the result is 0 or less, so the next late update ends the
    // effect.
    m_limitLife = _IsEndless() ? INFINITE_FADE_TIME : std::min(kFadeShareOfLength * m_options.length, m_suriveTime);
}

void GfxPlayer::reset() {
    // Must precede DestoryObject, which gives the object back to the pool and clears the
    // reference.
    if (m_gameObj && m_bScaled) m_gameObj->SetLocalScale(1);
    DestoryObject();
    m_options = {};
    m_suriveTime = 0;
    m_limitLife = 0;
    m_isFadeoutting = false;
    m_bScaled = false;
    m_isActive = false;
}

}  // namespace yard
