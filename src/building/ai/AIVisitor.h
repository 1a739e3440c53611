// Base of the truck, the bus and the superman, who come by one route, deliver, and leave by another.
#pragma once

#include "building/ai/AIMode.h"
#include "building/data/BuildingScriptData.h"

namespace yard {

class AIVisitor : public AIMode {
public:
    void reset() override;

    Route* comePath = nullptr;
    Route* goPath = nullptr;
    bool dischaged = false;
};

/// Takes the way in, or after the delivery the way out; at the end of that it asks for its NPC's end.
class AIState_VisitorMove : public AIStateOf<AIVisitor> {
public:
    static constexpr std::string_view Name = "moving";
    static constexpr std::string_view kDischarge = "Discharge";

    explicit AIState_VisitorMove(AIVisitor& mode, std::string_view delivery = kDischarge, bool keepsHeight = true)
        : AIStateOf(mode), m_delivery(delivery), m_keepsHeight(keepsHeight) {}

    void OnEnter() override;
    bool OnUpdate(float deltaTime) override;

private:
    std::string_view m_delivery;
    bool m_keepsHeight;
};

}  // namespace yard
