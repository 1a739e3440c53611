// Shows a skin in motion and sells it for diamonds. Its parameter is the skin's row.
#pragma once

#include "gamedata/tables/Configs.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
class Image;
class Text;

class BuyNewSkinUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    void OnBtnBuy();
    void OnBtnExit() { Close(); }

    Wired<Button> m_btnClose;
    Wired<Button> m_btnBuy;
    Wired<Button> m_btnClaim;
    Wired<Image> m_imgBgIcon;
    Wired<SceneObject> m_animRoot;
    Wired<Text> m_txtPrice;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void _ShowBought(bool isBought);

    SkinConfig m_skinCfgData;
};

}  // namespace yard
