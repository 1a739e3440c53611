/*
 * Drives a character by orders and ticks. Orders for moving, rising and turning go to three
 * separate agents, which `UpdateImp` advances side by side and whose results it writes to the
 * position and rotation. State and material are remembered as well, so that `InitCompoment` can
 * put them on a model that arrives later.
 */
#include "building/entity/C3DCharacter.h"

#include "core/helpers/Util.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

constexpr float kOneShotFadeIn = 0.1f;

}  // namespace

void C3DCharacter::Init(int logieID, ObjectType ot, std::string_view prefabPath, Vec3 position, Quat rotation,
                        int layer, int userData) {
    C3DBaseObject::Init(logieID, ot, prefabPath, position, rotation, layer, userData);
    m_prefixName = Util::SplitPrefix(prefabPath);
    m_moveAgent.wakeable = this;
}

void C3DCharacter::InitCompoment() {
    C3DBaseObject::InitCompoment();
    // The base has already logged the failed load; there is nothing to animate or paint.
    if (!m_gameObj) return;
    m_entityRender.Init(*m_gameObj);
    m_mountPointMgr.Init(*m_gameObj, false);
    const auto playGfx = [this](std::string_view path, std::string_view mount, const GfxOptions& options) {
        return PlayGfx(path, mount, {}, options);
    };
    m_animPlayer.Init(m_prefixName, m_gameObj->GetInChildren<ClipPlayer>(), playGfx, m_userData > 0);
    // Enters the current state again, now that there are clips to play it with.
    ToState(State());
    if (!materialFile.empty()) m_entityRender.SetMaterial(materialFile);
}

void C3DCharacter::DestoryObject() {
    // Renderer and animation let go first, while the model is still held; the base then hands it
    // to the pool.
    m_entityRender.Release();
    m_animPlayer.OnOwnerDestory();
    C3DBaseObject::DestoryObject();
}

// `DestoryObject` alone keeps the material and the orders under way, because creating a model
// calls it too. The pool's next user must not inherit them, so they are cleared here.
void C3DCharacter::reset() {
    DestoryObject();
    attrGetter = nullptr;
    materialFile.clear();
    // The next user may be a worker that starts out standing.
    m_animPlayer = {};
    m_isFly = false;
    m_moveAgent.Stop();
    m_risingAgent.Stop();
    m_smoothRotater.Stop();
}

void C3DCharacter::UpdateImp(float deltaTime) {
    if (m_smoothRotater.isRotating()) setRotation(m_smoothRotater.OnUpdate(Rotation(), deltaTime));
    if (m_moveAgent.isMoving()) {
        setPosition(m_moveAgent.OnUpdate(Position(), deltaTime, moveSpeed()));
        // Reached only in the tick in which the move ends, so a state set later is not
        // overwritten.
        if (!m_moveAgent.isMoving()) ToState(AnimState::e_idle);
    }
    if (isRising()) {
        // Read after the move above, so that rising changes the height and keeps this tick's x and
        // z.
        const Vec3 at = Position();
        setPosition({at.x, m_risingAgent.OnUpdate(at.y, deltaTime, flySpeed()), at.z});
    }
    m_animPlayer.OnUpdate(deltaTime);
}

float C3DCharacter::PlayAnimation(std::string_view anim) {
    return m_animPlayer.PlayAnim(anim, kOneShotFadeIn, 1);
}

void C3DCharacter::SetFly(bool isFly) {
    // Only a real change enters the state again; repeating the same value does not disturb the
    // clip.
    if (std::exchange(m_isFly, isFly) != isFly) ToState(State());
}

void C3DCharacter::SetMaterial(std::string_view relativeFile) {
    // Remembered even when ready, so that a model created anew gets it too.
    materialFile = relativeFile;
    if (isReady()) m_entityRender.SetMaterial(relativeFile);
}

void C3DCharacter::RestoreMaterial() {
    materialFile.clear();
    m_entityRender.RestoreMatrial();
}

void C3DCharacter::MoveToBySpeed(Vec3 dest, bool faceTo) {
    m_moveAgent.AutoMoveTo(Position(), dest);
    _PlayMoveClip();
    if (faceTo) LookAt(dest, false);
}

void C3DCharacter::AutoMove(std::span<const Vec3> route) {
    // Whoever waits for the move's end must get one.
    if (route.empty()) return MoveToBySpeed(Position(), false);
    m_moveAgent.AutoMove(route);
    _PlayMoveClip();
}

void C3DCharacter::_PlayMoveClip() {
    const AnimState state = m_isFly ? AnimState::e_fly : AnimState::e_walk;
    const float normalSpeed = AnimDB::GetMoveAnimNormalSpeed(state, m_animPlayer.animGrp(), m_prefixName);
    // Matches the steps to the ground covered: a clip made for speed 2 plays at 1.5 when the
    // character moves at 3. Without a known normal speed it plays at 1.
    m_animPlayer.ToState(state, normalSpeed > 0 ? moveSpeed() / normalSpeed : 1);
}

void C3DCharacter::RiseTo(float y) {
    const Vec3 at = Position();
    // A height within the stop distance is taken at once, without starting the agent.
    if (glm::abs(at.y - y) < GameValueGetter::MOVE_STOP_DISTANCE()) return setPosition({at.x, y, at.z});
    m_risingAgent.RiseTo(y);
}

Quat C3DCharacter::LookAt(Vec3 pos, bool immediate) {
    const auto direction = SmoothRotater::DirectionTo(Position(), pos);
    if (!direction) return kNoRotation;
    // A gradual turn answers its goal, while `Rotation()` only gets there over the coming ticks.
    if (!immediate) return m_smoothRotater.LookAt(*direction, angleSpeed());
    setRotation(m_smoothRotater.LookAtImmidite(*direction));
    return Rotation();
}

void C3DCharacter::TurnTo(float angle, bool immediate) {
    if (!immediate) return TurnTo(angle, angleSpeed());
    setRotation(m_smoothRotater.TurnToImmidite(angle));
}

float C3DCharacter::_Speed(NPCAttr attribute) const {
    // Without attributes every speed is 0, so `attrGetter` has to be set before a character is to
    // get anywhere.
    return attrGetter ? attrGetter->GetAttrValue(attribute) * GameValueGetter::BUILDING_GAME_SPEED() : 0;
}

}  // namespace yard
