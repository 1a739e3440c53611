// The home window: coins, a card for each merge game, the building under way, the wheel and the ad-free offer.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class Ball2048Item;
class Button;
class HexagonItem;
class Image;
class Text;
class UIRect;

class MainUI : public BaseWindow {
public:
    MainUI() : BaseWindow(WindowType::Normal) {}

    void OnResume() override;

    void UpdateUI();
    void UpdateBuildingUI();
    void UpdateAdState(const Args& param = {});
    /// Moves the close button for screens taller than the canvas.
    void AdapterScreen();

    void OnBtnNoAds();
    void OnBtnClose();
    void OnBtnSetting();
    void OnBtnBuilding();
    void OnBtnStore();
    void OnBtnWheel();

    Wired<Button> m_btnNoAds;
    Wired<Button> m_btnClose;
    Wired<Text> m_txtCoin;
    Wired<Ball2048Item> m_2048Item;
    Wired<HexagonItem> m_hexagonItem;
    Wired<Button> m_btnBuilding;
    Wired<Button> m_btnStore;
    Wired<Button> m_btnWheel;
    /// The current building's icon, coloured up to its progress.
    Wired<Image> m_imgBuilding;
    Wired<Text> m_txtProgress;
    /// The header, kept below a display notch.
    Wired<UIRect> m_root;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace yard
