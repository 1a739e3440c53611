/*
 * One moving state serves both legs of a visit: `dischaged` picks the route on entry, and on
 * arrival decides between the delivery state and the request to remove the NPC.
 */
#include "building/ai/AIVisitor.h"

#include "building/npc/NPC.h"
#include "core/events/GlobalEventDispatcher.h"

namespace yard {

void AIVisitor::reset() {
    AIMode::reset();
    comePath = goPath = nullptr;
    // Left true, it would send the next visitor straight onto the way out.
    dischaged = false;
}

void AIState_VisitorMove::OnEnter() {
    Owner().Move(m_mode.dischaged ? *m_mode.goPath : *m_mode.comePath, m_keepsHeight);
}

bool AIState_VisitorMove::OnUpdate(float) {
    if (Owner().isMoving()) return false;
    if (!m_mode.dischaged) return _GoOnTo(m_delivery);
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_DestoryNPC, Owner().ID());
    return true;
}

}  // namespace yard
