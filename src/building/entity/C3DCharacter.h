// A figure or vehicle that walks, flies, rises and turns. It takes orders before its model has arrived.
#pragma once

#include "building/entity/C3DBaseObject.h"
#include "building/entity/MoveAgent.h"
#include "building/entity/NPCAttr.h"
#include "building/entity/RiseVerticalAgent.h"
#include "building/entity/SmoothRotater.h"
#include "building/entity/animation/AnimationPlayer.h"
#include "core/entity/EntityRenderer.h"

namespace yard {

class C3DCharacter final : public C3DBaseObject, private IWalkable {
public:
    /// A `userData` above 0 lets the clips set off their effects.
    void Init(int logieID, ObjectType ot, std::string_view prefabPath, Vec3 position, Quat rotation, int layer,
              int userData) override;
    void DestoryObject() override;
    void reset() override;

    // The attributes times the game speed. Moves run at `moveSpeed` in the air too; `flySpeed` is for rising.
    float moveSpeed() const { return _Speed(NPCAttr::attr_speed); }
    float flySpeed() const { return _Speed(NPCAttr::attr_flySpeed); }
    float angleSpeed() const { return _Speed(NPCAttr::attr_angleSpeed); }

    /// `e_idle` once a move has ended.
    AnimState State() const { return m_animPlayer.animState(); }
    void ToState(AnimState state) { m_animPlayer.ToState(state, 1); }
    void SetAnimGrp(AnimGroup group) { m_animPlayer.SetAnimGrp(group); }
    /// Answers how long it plays.
    float PlayAnimation(std::string_view anim);
    bool isFlyingState() const { return m_isFly; }
    void SetFly(bool isFly);
    void SetMaterial(std::string_view relativeFile);
    void RestoreMaterial();

    void MoveToBySpeed(Vec3 dest, bool faceTo);
    void AutoMove(std::span<const Vec3> route);
    void StopMoving() { m_moveAgent.Stop(); }
    void RiseTo(float y);
    bool isRising() const { return m_risingAgent.isRising(); }
    /// Answers the rotation it turns to; no rotation, and no turn, for a point where it stands.
    Quat LookAt(Vec3 pos, bool immediate);
    void TurnTo(float angle, bool immediate);
    void TurnTo(float angle, float angularSpeed) { m_smoothRotater.TurnTo(angle, angularSpeed); }
    Vec3 TransformPoint(Vec3 pos) const { return m_gameObj ? m_gameObj->LocalToWorld(pos) : pos; }

    const IAtterGetter* attrGetter = nullptr;

private:
    void InitCompoment() override;
    void UpdateImp(float deltaTime) override;
    void OnDestChanged(Vec3 dest) override { LookAt(dest, false); }
    void _PlayMoveClip();
    float _Speed(NPCAttr attribute) const;

    std::string m_prefixName;
    std::string materialFile;
    AnimationPlayer m_animPlayer;
    EntityRenderer m_entityRender;
    RiseVerticalAgent m_risingAgent;
    MoveAgent m_moveAgent;
    SmoothRotater m_smoothRotater;
    bool m_isFly = false;
};

}  // namespace yard
