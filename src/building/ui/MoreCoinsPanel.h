// Coins for a video, when an upgrade costs more than the player has.
#pragma once

#include <optional>

#include "building/ui/BuildingCoinWindow.h"

namespace yard {

class Button;
class Text;

class MoreCoinsPanel : public BuildingCoinWindow {
public:
    void Init(WindowAssetName name, const Args& param) override;
    void OnEnter() override;
    void OnBtnClaim();
    void OnBtnNoThanks();

    Wired<Button> btnClaim;
    Wired<Button> btnNoThanks;
    Wired<Text> textGold;

private:
    void OnFrame() override;

    std::optional<bool> m_isClaimShownReady;
};

}  // namespace yard
