// Base of the building world's pop-ups that pay coins: the coins fly to the top bar, and the window closes after.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class GoldParticleSystem;

class BuildingCoinWindow : public BaseWindow {
public:
    BuildingCoinWindow() : BaseWindow(WindowType::Popup) {}

    void OnEnter() override;

    Wired<GoldParticleSystem> goldGfx;

protected:
    /// Call after the coins are added. Until it ends every claim and close is ignored.
    void _FlyCoins();
    /// Closes the window.
    virtual void _OnFlightOver() { Close(); }

    bool isAnimationing = false;

private:
    void _FinishFlight();
};

}  // namespace yard
