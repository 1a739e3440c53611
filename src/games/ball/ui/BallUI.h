// The ball game's heads-up display.
#pragma once

#include <optional>

#include "shell/windows/BaseWindow.h"

namespace yard {

class Ball2048PlaneTapUI;
class Button;
class Game2048MenuUI;
class Image;
class Text;
class UIRect;

class BallUI : public BaseWindow {
public:
    /// An item's button, with its count or, when there are none, the badge of the video that buys it.
    struct ItemSlot {
        void Show(int count) const;

        Wired<Button> button;
        Wired<Text> count;
        Wired<SceneObject> watchVideo;
    };

    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    /// The shops above it change coins, diamonds and items.
    void OnResume() override { UpdateUI(); }

    void UpdateUI();
    void UpdateDiamond();
    void UpdateAutoMerge();
    void UpdateWildBall();
    void UpdateTapBuildingGuide();
    void OnPlaneGuide(const Args& param);

    void OnBtnMenu();
    void OnBtnSetting();
    void OnBtnShop();
    void OnBtnBuilding();
    void OnBtnAutoMerge();
    void OnBtnWildBall();
    void PlayAutoMergeAd();
    void PlayWildBallAd();
    void AdapterScreen();

    /// Where the pictures of the scene under `root` stand on the screen; none when it shows none.
    static std::optional<Rect> ScreenRectOf(const SceneObject& root);
    /// Screen pixels to one unit of this screen, which a screen wider than the design shows smaller.
    float PixelsPerUnit() const;

    Wired<Text> m_txtCurLevel;
    Wired<Text> m_txtNextLevel;
    Wired<Image> m_imgExp;
    Wired<Text> m_txtCoin;
    Wired<Text> m_txtDiamond;
    Wired<Text> m_txtScore;
    Wired<Text> m_txtBestScore;
    Wired<Button> m_btnMenu;
    Wired<Button> m_btnSetting;
    Wired<Button> m_btnShop;
    Wired<Button> m_btnBuilding;
    ItemSlot m_autoMerge;
    ItemSlot m_wildBall;
    Wired<SceneObject> m_tapBuildingGuide;
    Wired<Ball2048PlaneTapUI> m_tapPlaneGuide;
    Wired<Game2048MenuUI> m_menuUI;
    /// Stands in the row of the item buttons, and moves with them.
    Ref<UIRect> m_giftSlot;

private:
    using Step = void (BallUI::*)();

    void OnFirstFrame() override;
    void _PlaceItemRow();
    void _KeepTipsClear();
    void _OfferVideo(std::string_view icon, Step playAd);
    void _PlayItemAd(const std::string& placement, int itemId, int count, Step useItem);
    /// Answers whether the item was spent.
    static bool _SpendItem(int itemId, int ballId);
};

}  // namespace yard
