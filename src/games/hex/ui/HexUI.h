// The hexagon game's heads-up display. Its template carries a `HexComboShowUI` for the combo badges.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
class Game2048MenuUI;
class Image;
class Text;

class HexUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    // Fills in the figures at opening, once the base has taken the name and the arguments.
    void Init(WindowAssetName name, const Args& param) override;
    /// A shop or an offer may have filled the bag meanwhile.
    void OnResume() override { UpdateUI(); }
    // Also the handler of UpdateHexUI. It only rereads and shows the figures, so extra calls
    // change nothing in the run.
    void UpdateUI();
    void UpdateHummerUI();
    void UpdateRefreshUI();

    Wired<Text> m_txtCurLevel;
    Wired<Text> m_txtNextLevel;
    Wired<Text> m_txtCoin;
    Wired<Text> m_txtDiamond;
    Wired<Text> m_txtScore;
    Wired<Text> m_txtBestScore;
    Wired<Text> m_txtHammerCnt;
    Wired<Text> m_txtRefreshCnt;
    Wired<Image> m_imgExp;
    Wired<Button> m_btnMenu;
    Wired<Button> m_btnSetting;
    Wired<Button> m_btnHammer;
    Wired<Button> m_btnRefresh;
    Wired<Button> m_btnBuilding;
    Wired<Button> m_btnShop;
    // This marker and the one for the refresh show in place of the count when none is left.
    Wired<SceneObject> m_HammerWatchVideo;
    Wired<SceneObject> m_RefreshWatchVideo;
    // _SetHammerMode switches this and CancleHammer together with HammerCtr's flag.
    Wired<SceneObject> HammerMask;
    Wired<SceneObject> CancleHammer;
    Wired<SceneObject> Top;
    Wired<SceneObject> Bottom;
    Wired<SceneObject> BlackMask;
    Wired<Game2048MenuUI> m_menuUI;

private:
    void OnFirstFrame() override;
    void AdapterScreen();
    void OnBtnHammer();
    void OnBtnRefresh();
    void _SetHammerMode(bool isOn);
    void _OnHammerUsed();
    // The first argument tells whether the bars leave, on true, or come back, on false.
    void _OnStageWin(const Args& param) { _SlideBars(param.Get<bool>(0)); }
    void _OnRunStopped();
    void _SlideBars(bool isAway);
};

}  // namespace yard
