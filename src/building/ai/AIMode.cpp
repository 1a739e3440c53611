/*
 * Keeps at most one current state, ticks it, and moves on to the state in its `nextState` when the
 * tick returns true. Names are looked up in a map that each mode's constructor fills. `Init` has
 * to come before the start, since states reach the NPC through the pointer set there.
 */
#include "building/ai/AIMode.h"

#include "building/BuildingLogicWorld.h"
#include "core/access/InstanceGetter.h"

namespace yard {

void AIMode::Init(NPC& npc, IAIContext* context) {
    m_npc = &npc;
    m_sharedContext = context;
}

void AIMode::SetAIParam(ComplexParamPtr param) {
    if (!param) return;
    _setAIParamImp(*param);
    ComplexParamManager::instance().recycle(std::move(param));
}

void AIMode::OnAIUpdate(float dt) {
    // The exchange empties `nextState` before the switch, so an old name cannot steer the state
    // when it is used again.
    if (currentState && currentState->OnUpdate(dt)) ToState(std::exchange(currentState->nextState, {}));
}

void AIMode::reset() {
    // No `OnExit` runs here; that is the work of `OnAIEnd`, which therefore has to come first,
    // while the owner is still set.
    currentState = nullptr;
    m_npc = nullptr;
    m_sharedContext = nullptr;
}

AIStateBase* AIMode::GetState(std::string_view name) const {
    const auto found = AIState_map.find(name);
    return found == AIState_map.end() ? nullptr : found->second.get();
}

void AIMode::ToState(std::string_view name) {
    if (AIStateBase* state = GetState(name)) ToState(state);
}

void AIMode::ToState(AIStateBase* to) {
    if (to == currentState) return;
    if (currentState) currentState->OnExit();
    currentState = to;
    if (to) to->OnEnter();
}

BuildingLogicWorld& AIMode::logicWorld() const {
    return *InstanceGetter<BuildingLogicWorld>::instance();
}

void AIMode::_regAIState(std::string_view name, std::unique_ptr<AIStateBase> state) {
    AIState_map.emplace(name, std::move(state));
}

}  // namespace yard
