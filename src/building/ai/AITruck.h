// The truck: brings a load of bricks to the pile.
#pragma once

#include "building/ai/AIVisitor.h"
#include "building/site/BrikePileOnTruck.h"

namespace yard {

/// Its bag: the `Route*` in and the `Route*` out.
class AITruck final : public AIVisitor {
public:
    static constexpr char name[] = "truck";

    AITruck();
    std::string key() const override { return name; }
    void OnAIStart() override;
    void OnAIUpdate(float dt) override;
    void OnAIEnd() override;

    BrikePileOnTruck m_brikePile;

private:
    void _setAIParamImp(const ComplexParamBase& param) override;
    void _Load();
    void OnGoldBrike(const ComplexParamBase* param) { m_brikePile.OnGoldBrike(param->As<bool>().p1); }

    bool binded = false;
};

}  // namespace yard
