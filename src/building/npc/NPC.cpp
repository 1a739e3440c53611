/*
 * Ties a table row, a 3D character and a pooled behaviour into one npc. The id and the row must be
 * set before `CreateModel`, and the row before `InitAttr`. `SetAI` comes before `SetAIParam` and
 * `StartAI`, which do nothing without a behaviour. Movement calls need the character, while
 * setting the position or rotation is skipped when there is none.
 */
#include "building/npc/NPC.h"

#include "building/ai/AILib.h"
#include "building/data/BuildingDefine.h"
#include "building/entity/C3DObjectManager.h"
#include "core/access/InstanceGetter.h"
#include "gamedata/tables/Configs.h"

namespace yard {

void NPC::InitAttr() {
    // The holder is cleared first because `AddToBases` adds; a reused npc would otherwise keep its
    // former values.
    m_attrHolder.Zero();
    AddToBases(*m_cfg);
}

void NPC::CreateModel(Vec3 position, float dirY) {
    const bool isWorker = NPCType{m_cfg->npc_type} == NPCType::worker;
    m_entity = InstanceGetter<C3DObjectManager>::instance()->AsyncCreateCharacter(
        m_logicID, m_cfg->prefab, position, dirY, BuildingDefine::NPC_LAYER, isWorker);
    // The character reads its attributes from this npc, so a later change of speed needs no
    // copying.
    m_entity->attrGetter = this;
}

void NPC::SetAI(const std::string& ai, IAIContext* context) {
    // The old behaviour ends and goes back to the library even when the new key is unknown.
    _EndAI();
    m_aiContral = AILib::instance().GetAI(ai);
    if (m_aiContral) m_aiContral->Init(*this, context);
}

void NPC::SetAIParam(ComplexParamPtr param) {
    if (m_aiContral) m_aiContral->SetAIParam(std::move(param));
}

void NPC::StartAI() {
    if (m_aiContral) m_aiContral->OnAIStart();
}

// Buffs and behaviour end while the character still exists. `m_entity` is emptied before
// `DestoryObj` runs, so from then on `position` answers zero.
void NPC::Destroy() {
    m_buffMgr.RemoveAllBuff();
    _EndAI();
    InstanceGetter<C3DObjectManager>::instance()->DestoryObj(std::exchange(m_entity, nullptr).Get());
}

void NPC::reset() {
    // The id and the row are still in place while the behaviour ends.
    Destroy();
    m_logicID = 0;
    m_cfg = nullptr;
}

void NPC::OnUpdate(float dt) {
    if (m_aiContral) m_aiContral->OnAIUpdate(dt);
    m_buffMgr.OnUpdate(dt);
}

void NPC::IncreaseAttrValue(NPCAttr attr, float value, NPCAttrAddType type) {
    m_attrHolder.IncreaseAttrValue(attr, value, type);
}

void NPC::MoveTo(Vec3 dest, bool onlyXZ) {
    // At height 2, a destination of (3, 7, 4) becomes (3, 2, 4).
    if (onlyXZ) dest.y = position().y;
    m_entity->MoveToBySpeed(dest, true);
}

void NPC::Move(Route& route, bool onlyXZ) {
    if (onlyXZ) {
        for (Vec3& point : route) point.y = position().y;
    }
    m_entity->AutoMove(route);
}

void NPC::setPosition(Vec3 position) {
    if (m_entity) m_entity->setPosition(position);
}

void NPC::setRotation(Quat rotation) {
    if (m_entity) m_entity->setRotation(rotation);
}

void NPC::_EndAI() {
    if (!m_aiContral) return;
    m_aiContral->OnAIEnd();
    AILib::instance().Recycle(std::move(m_aiContral));
}

}  // namespace yard
