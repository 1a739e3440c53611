// The diamond shop: the ad-free offer and the packs.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class ItemPanel;
class Text;

class ShopUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    void OnExit() override;
    void RefreshShopDatas();
    void RefreshDiamond();
    void CloseBtn() { Close(); }

    Wired<Text> diamondTx;
    Wired<ItemPanel> shopItp;
};

}  // namespace yard
