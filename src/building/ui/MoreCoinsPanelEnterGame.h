// For a beginner short of coins: the way back to a merge game, where coins are earned.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;

class MoreCoinsPanelEnterGame : public BaseWindow {
public:
    MoreCoinsPanelEnterGame() : BaseWindow(WindowType::Popup) {}

    void Init(WindowAssetName name, const Args& param) override;
    void OnBtnClaim();
    void OnBtnNoThanks() { Close(); }

    Wired<Button> btnClaim;
    Wired<Button> btnNoThanks;
};

}  // namespace yard
