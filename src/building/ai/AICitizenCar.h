// A passing car: drives its route once.
#pragma once

#include "building/ai/AIMode.h"
#include "building/data/BuildingScriptData.h"

namespace yard {

/// Its bag: its `CitizenStaticData*`.
class AICitizenCar final : public AIMode {
public:
    static constexpr char name[] = "CitizenCar";

    AICitizenCar();
    std::string key() const override { return name; }
    void OnAIStart() override;
    void reset() override;

    CitizenStaticData* st = nullptr;

private:
    void _setAIParamImp(const ComplexParamBase& param) override { st = param.As<CitizenStaticData*>().p1; }
};

}  // namespace yard
