// The superman whom a video calls: throws his share of the building from the pile into place.
#pragma once

#include "building/ai/AIVisitor.h"
#include "building/ai/FlightTrail.h"
#include "building/data/BuildingDefine.h"

namespace yard {

/// Its bag: the `Route*` in, the `Route*` out and his yaw at work.
class AISuperMan final : public AIVisitor {
public:
    static constexpr char name[] = "superman";

    AISuperMan();
    std::string key() const override { return name; }
    void OnAIStart() override;
    void OnAIEnd() override;

    float angle = 0;
    FlightTrail trail{BuildingDefine::supermanTrail};

private:
    void _setAIParamImp(const ComplexParamBase& param) override;
};

}  // namespace yard
