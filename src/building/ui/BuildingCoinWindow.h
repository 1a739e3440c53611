// Base of the building world's pop-ups that pay coins: the coins fly to the top bar, and the window closes after.
#pragma once

#include <vector>

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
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
    /// From the request of an advertisement to its answer, `m_adLockedButtons` cannot be pressed.
    void _WaitForAd(bool isWaiting);
    /// Coins in flight or an advertisement on its way: every claim and close is ignored.
    bool _IsBusy() const { return isAnimationing || m_isWaitingForAd; }

    bool isAnimationing = false;
    bool m_isWaitingForAd = false;
    std::vector<Ref<Button>> m_adLockedButtons;

private:
    void _FinishFlight();
};

}  // namespace yard
