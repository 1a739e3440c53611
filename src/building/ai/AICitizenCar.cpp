/*
 * Runs a machine of one state: entering it sends the NPC along `st->patrol`, and an update that
 * finds it standing asks for its removal by event. `SetAIParam` has to deliver `st` before
 * `OnAIStart`, because the state dereferences it on entry.
 */
#include "building/ai/AICitizenCar.h"

#include "building/npc/NPC.h"
#include "core/events/GlobalEventDispatcher.h"

namespace yard {
namespace {

struct AIState_CizitenCarMove : AIStateOf<AICitizenCar> {
    static constexpr std::string_view Name = "CizitenCarMove";
    using AIStateOf::AIStateOf;

    void OnEnter() override { Owner().Move(m_mode.st->patrol, true); }

    bool OnUpdate(float) override {
        if (Owner().isMoving()) return false;
        GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_DestroyCitizenNpc, Owner().ID(), m_mode.st);
        return true;
    }
};

}  // namespace

AICitizenCar::AICitizenCar() {
    _initAIStates<AIState_CizitenCarMove>(*this);
}

void AICitizenCar::OnAIStart() {
    ToState(AIState_CizitenCarMove::Name);
}

void AICitizenCar::reset() {
    AIMode::reset();
    st = nullptr;
}

}  // namespace yard
