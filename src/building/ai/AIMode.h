// Base of the characters' behaviours: small machines of named states.
#pragma once

#include <map>
#include <string>

#include "building/ai/AIStateBase.h"
#include "core/events/ComplexParam.h"
#include "core/pools/PoolObj.h"

namespace yard {

/// Data that a behaviour shares with others.
class IAIContext {
public:
    virtual ~IAIContext() = default;
    virtual void reset() = 0;
};

/// A machine registers its states in its constructor, and is reused for one NPC after another.
class AIMode : public Tracked, public IPoolObj<std::string> {
public:
    void Init(NPC& npc, IAIContext* context);
    /// The machine copies what it needs, and the bag goes back to its pool.
    void SetAIParam(ComplexParamPtr param);

    template <class... T>
    void SetAIParam(T... values) {
        SetAIParam(ComplexParamManager::GetParam(std::move(values)...));
    }

    virtual void OnAIStart() = 0;
    virtual void OnAIUpdate(float dt);
    virtual void OnAIEnd() { ToState(nullptr); }
    void reset() override;

    AIStateBase* GetState(std::string_view name) const;
    /// An unknown name changes nothing.
    void ToState(std::string_view name);
    void ToState(AIStateBase* to);

    NPC& Owner() const { return *m_npc; }
    IAIContext* SharedAIContext() const { return m_sharedContext; }
    virtual IAIContext* AIContext() { return nullptr; }
    BuildingLogicWorld& logicWorld() const;

protected:
    virtual void _setAIParamImp(const ComplexParamBase& /*param*/) {}
    void _regAIState(std::string_view name, std::unique_ptr<AIStateBase> state);

    /// Each state has a `Name`, and is constructed from its machine.
    template <class... States, class Mode>
    static void _initAIStates(Mode& mode) {
        (mode._regAIState(States::Name, std::make_unique<States>(mode)), ...);
    }

    AIStateBase* currentState = nullptr;

private:
    std::map<std::string_view, std::unique_ptr<AIStateBase>> AIState_map;
    NPC* m_npc = nullptr;
    IAIContext* m_sharedContext = nullptr;
};

}  // namespace yard
