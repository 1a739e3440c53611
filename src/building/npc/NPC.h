// Anything that moves in a building scene: a table row, attributes, buffs, a 3D character and a behaviour.
#pragma once

#include "building/ai/AIMode.h"
#include "building/data/BuildingScriptData.h"
#include "building/entity/C3DCharacter.h"
#include "building/npc/NPCAttrGroup.h"
#include "building/npc/NPCBuffManager.h"

namespace yard {

struct NpcConfig;

enum class NPCType { none, worker, superman, truck, bus, citizen };

class NPC final : public IUpdater, public INoKeyPoolObj, public IAtterGetter {
public:
    int ID() const { return m_logicID; }
    void setID(int id) { m_logicID = id; }
    const NpcConfig& config() const { return *m_cfg; }
    void setConfig(const NpcConfig& row) { m_cfg = &row; }
    /// From `CreateModel` until `Destroy`.
    C3DCharacter& Entity() const { return *m_entity; }
    NPCBuffManager& BuffMgr() { return m_buffMgr; }

    /// Starts over from the row's values.
    void InitAttr();
    void CreateModel(Vec3 position, float dirY);
    /// An unknown key leaves it without a behaviour.
    void SetAI(const std::string& ai, IAIContext* context);
    void SetAIParam(ComplexParamPtr param);
    void StartAI();
    void Destroy();
    void reset() override;

    void OnUpdate(float dt) override;
    void OnLateUpdate(float) override {}
    void OnFixedUpdate(float) override {}

    float GetAttrValue(NPCAttr attr) const override { return m_attrHolder[attr]; }
    void SetAttrValue(NPCAttr attr, float value, NPCAttrAddType type) { m_attrHolder.SetAttrValue(attr, value, type); }
    void IncreaseAttrValue(NPCAttr attr, float value, NPCAttrAddType type);

    /// Adds the four attribute columns of an npc row or a level row to the bases, times `sign`.
    template <class Row>
    void AddToBases(const Row& row, float sign = 1) {
        m_attrHolder.IncreaseAttrValue(NPCAttr::attr_speed, sign * row.speed);
        m_attrHolder.IncreaseAttrValue(NPCAttr::attr_flySpeed, sign * row.flyspeed);
        m_attrHolder.IncreaseAttrValue(NPCAttr::attr_angleSpeed, sign * row.angle_speed);
        m_attrHolder.IncreaseAttrValue(NPCAttr::attr_cubeCarry, sign * row.cube_carry);
    }

    /// With `onlyXZ` it keeps its height.
    void MoveTo(Vec3 dest, bool onlyXZ);
    /// With `onlyXZ` the caller's route is levelled to its height.
    void Move(Route& route, bool onlyXZ);
    void RiseTo(float y) { m_entity->RiseTo(y); }
    AnimState State() const { return m_entity->State(); }
    bool isMoving() const { return State() != AnimState::e_idle; }

    Vec3 position() const { return m_entity ? m_entity->Position() : Vec3(0); }
    void setPosition(Vec3 position);
    Quat rotation() const { return m_entity ? m_entity->Rotation() : kNoRotation; }
    void setRotation(Quat rotation);

    /// Null without a behaviour.
    AIMode* AIContral() const { return m_aiContral.get(); }
    IAIContext* AIContext() const { return m_aiContral ? m_aiContral->AIContext() : nullptr; }
    IAIContext* SharedAIContext() const { return m_aiContral ? m_aiContral->SharedAIContext() : nullptr; }

private:
    void _EndAI();

    int m_logicID = 0;
    const NpcConfig* m_cfg = nullptr;
    Ref<C3DCharacter> m_entity;
    std::unique_ptr<AIMode> m_aiContral;
    NPCAttrGroup m_attrHolder;
    NPCBuffManager m_buffMgr{*this};
};

}  // namespace yard
