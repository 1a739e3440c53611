// The wheel of fortune's window. Its parameter is true when the game opened it unasked.
#pragma once

#include <array>
#include <utility>

#include "core/events/GlobalEventDispatcher.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class Text;
class UIRect;
class WheelFortuneItemCtrl;

// Opening refills the wheel, so what the sectors show lasts for one visit. The three Update
// methods double as event handlers and can run at any time between OnEnter and OnExit.
class WheelFortuneUIPanel : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    void OnEnter() override;
    void OnExit() override;

    void SetPanelInfo();
    void UpdateRaffleTicket();
    void UpdategMultipleTimesTicket();
    void UpdateGoldNum();
    void OnClickStart();
    void OnFinishTurn();
    void OnClickAds();
    void OnClickClose();

    // At most one of these two pictures is switched on by UpdategMultipleTimesTicket, according to
    // the waiting factor.
    Wired<SceneObject> tipx3ImgObj;
    Wired<SceneObject> tipx5ImgObj;
    // Public because the reward window looks up the coin picture inside it as the target of its
    // flying coins.
    Ref<SceneObject> gCoin;

private:
    void OnFirstFrame() override;
    std::array<std::pair<GlobalEvents, EventHandler>, 3> _Listeners();

    Ref<SceneObject> gBtnStart;
    Ref<SceneObject> gBtnAds;
    Ref<WheelFortuneItemCtrl> wheelFortuneItemCtrl;
    Ref<Text> textRaffleTicketNum;
    Ref<SceneObject> gMultipleTimesTicket;
    Ref<Text> textMultipleTimesTicket;
    Ref<Text> textGold;
    Ref<UIRect> top;
    // Kept from Init so that the closing event can report the same value as the opening one.
    bool m_isAutoOpen = false;
};

}  // namespace yard
