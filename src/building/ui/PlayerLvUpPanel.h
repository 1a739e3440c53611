// The player's level-up in the building world: its coins, five times over for a video.
#pragma once

#include "building/ui/BuildingCoinWindow.h"

namespace yard {

class Button;
class Text;

class PlayerLvUpPanel : public BuildingCoinWindow {
public:
    void Init(WindowAssetName name, const Args& param) override;
    void OnEnter() override;
    void OnBtnGet();
    void OnBtnADClaim();
    /// Also ends the guide's level-up step.
    void OnBtnClose();

    Wired<Button> btnClaim;
    Wired<Button> btnAdClaim;
    Wired<Text> textGold;
    /// The level the claim reaches, on the star.
    Wired<Text> textLevel;

private:
    void _OnFlightOver() override { OnBtnClose(); }
    void _LevelUp(int multiple);
};

}  // namespace yard
