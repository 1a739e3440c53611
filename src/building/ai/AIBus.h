// The bus: lets its workers off one by one.
#pragma once

#include "building/ai/AIVisitor.h"

namespace yard {

struct AIBusContext final : IAIContext {
    void reset() override { passagersCnt = 0; }

    /// Workers still aboard; more may be added on the way.
    int passagersCnt = 0;
};

/// Its bag: the `Route*` in, the `Route*` out and the number of workers.
class AIBus final : public AIVisitor {
public:
    static constexpr char name[] = "bus";

    AIBus();
    std::string key() const override { return name; }
    void OnAIStart() override { ToState(AIState_VisitorMove::Name); }
    void reset() override;
    AIBusContext* AIContext() override { return &m_aiContext; }

private:
    void _setAIParamImp(const ComplexParamBase& param) override;

    AIBusContext m_aiContext;
};

}  // namespace yard
