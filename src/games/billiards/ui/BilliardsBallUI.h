// The billiards game's screen: counters, the table's aim and shoot zone, the bomb and wild balls, and the ways out.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class BilliardsTouchZone;
class ComplexParamBase;
class Button;
class Image;
class InputField;
class Text;
struct PointerEvent;

class BilliardsBallUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    /// A shop or a reward may have changed the coins meanwhile.
    void OnResume() override { UpdateUI(); }
    void UpdateUI();
    void HideUI(const ComplexParamBase* bag);

    void OnBtnSetting();
    void OnBtnHome();
    void OnBtnBuilding();
    void OnBtnBombBall();
    void OnBtnAllRoundBall();
    void OnDragZone(const PointerEvent& event);
    void OnClickZone(const PointerEvent& event);
    /// "101 N" sets the drag ratio to N; anything else changes nothing.
    void ChangeValue(const std::string& text);

    Wired<Text> m_txtCurLevel;
    Wired<Text> m_txtNextLevel;
    Wired<Image> m_imgExp;
    Wired<Text> m_txtCoin;
    Wired<Text> m_txtScore;
    Wired<Text> m_txtBestScore;
    Wired<Button> m_btnIronBall;
    Wired<Text> m_txtIronBallCnt;
    Wired<SceneObject> m_ironBallWatchVideo;
    Wired<Button> m_btnWildBall;
    Wired<Text> m_txtWildBallCnt;
    Wired<SceneObject> m_wildBallWatchVideo;
    Wired<Button> m_btnBuilding;
    Wired<Button> m_btnHome;
    Wired<Button> m_btnSetting;
    Wired<Text> shootCountTx;
    Wired<SceneObject> topObj;
    Wired<SceneObject> bottomObj;
    Wired<InputField> ipf;
    Wired<BilliardsTouchZone> zone;
    /// Pointer pixels per degree of aim.
    float dragRatio = 0;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void FitScreen();
    void _PlaceTools();
    void PlaceShotCounter();
    /// Saves the table and leaves the game; false when the building world cannot be entered.
    bool _LeaveForBuilding();
};

}  // namespace yard
