/*
 * Drives the bus in, lets its workers off one at a time through events, and sends it away again.
 * The number aboard lives in the context, where the logic world may raise it before the bus is
 * empty.
 */
#include "building/ai/AIBus.h"

#include "building/npc/NPC.h"
#include "core/events/GlobalEventDispatcher.h"

namespace yard {
namespace {

constexpr float kGetoffInterval = 0.5f;

// With 2 aboard, one gets off on the first update, the next after 0.5 s, and the bus reports
// itself empty another 0.5 s later.
struct AIState_BusDischarge : AIStateOf<AIBus> {
    static constexpr std::string_view Name = AIState_VisitorMove::kDischarge;
    using AIStateOf::AIStateOf;

    void OnEnter() override { _holdTime = 0; }

    bool OnUpdate(float deltaTime) override {
        if ((_holdTime -= deltaTime) > 0) return false;
        auto& events = GlobalEventDispatcher::instance();
        // A reference, read afresh on each update, so late additions still get off.
        int& aboard = m_mode.AIContext()->passagersCnt;
        if (aboard <= 0) {
            m_mode.dischaged = true;
            events.dispatchEvent(GlobalEvents::e_BusDischargeOver, Owner().ID());
            return _GoOnTo(AIState_VisitorMove::Name);
        }
        events.dispatchEvent(GlobalEvents::e_BusGetOffWorker, Owner().position(), 0.0f);
        --aboard;
        _holdTime = kGetoffInterval;
        return false;
    }

    float _holdTime = 0;
};

}  // namespace

AIBus::AIBus() {
    _initAIStates<AIState_VisitorMove, AIState_BusDischarge>(*this);
}

void AIBus::reset() {
    AIVisitor::reset();
    m_aiContext.reset();
}

void AIBus::_setAIParamImp(const ComplexParamBase& param) {
    const auto& values = param.As<Route*, Route*, int>();
    comePath = values.p1;
    goPath = values.p2;
    m_aiContext.passagersCnt = values.p3;
}

}  // namespace yard
