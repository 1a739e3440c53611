// Offers the ad-free option. Its optional parameter is true when the game opened it unasked.
#pragma once

#include <functional>

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;

class RemoveAdsUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    void OnExit() override;
    /// Runs when the player declines; not when they go on to buy.
    void SetCallback(std::function<void()> action) { m_callback = std::move(action); }
    void OnBtnBuy();
    void OnBtnExit();

    Wired<Button> m_btnBuy;
    Wired<Button> m_btnExit;

private:
    void OnFirstFrame() override;

    std::function<void()> m_callback;
    bool m_isAutoOpen = false;
};

}  // namespace yard
