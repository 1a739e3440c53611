// Shows, at the first pair, that a tap swaps it.
#pragma once

#include "engine/ui/controls/Button.h"
#include "games/hex/ui/SpotlightGuide.h"

namespace yard {

class HexSpawnGuideUI : public SpotlightGuide {
public:
    HexSpawnGuideUI() : SpotlightGuide(HexGameEventType::HexGuide_Spawn) {}

private:
    void OnFirstFrame() override {
        CallBackBtn->onClick.Connect(*this, [this] { _Answer(true); });
    }
};

}  // namespace yard
