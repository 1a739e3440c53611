#include "building/ui/BuildingCoinWindow.h"

#include "building/ui/BuildingTopUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "shell/effects/GoldParticleSystem.h"

namespace yard {
namespace {

constexpr int kFlyingCoins = 50;

}  // namespace

void BuildingCoinWindow::OnEnter() {
    isAnimationing = false;
    goldGfx->Object().SetActive(false);
    BaseWindow::OnEnter();
}

void BuildingCoinWindow::_FlyCoins() {
    const Ref<BuildingTopUI> bar = BuildingTopUI::Shown();
    if (!bar || !bar->goldIcon) return _FinishFlight();
    isAnimationing = true;
    goldGfx->Object().SetActive(true);
    goldGfx->SetParticleSystem(nullptr, bar->goldIcon->Object(), kFlyingCoins).onFinish = [this] { _FinishFlight(); };
}

void BuildingCoinWindow::_WaitForAd(bool isWaiting) {
    m_isWaitingForAd = isWaiting;
    for (const Ref<Button>& button : m_adLockedButtons) button->SetInteractable(!isWaiting);
}

void BuildingCoinWindow::_FinishFlight() {
    goldGfx->Object().SetActive(false);
    // It stays set: the window is closing, and a tap that still reaches it must not pay again.
    _OnFlightOver();
}

}  // namespace yard
