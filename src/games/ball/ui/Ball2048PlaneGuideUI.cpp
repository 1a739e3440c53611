/*
 * Offers the plane for a video and traces what the player chose. Both buttons close the window,
 * but only the claim goes on to the plane controller's advertisement.
 */
#include "games/ball/ui/Ball2048PlaneGuideUI.h"

#include "engine/ui/controls/Button.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/PlaneCtr2048.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "platform/BISDKMgr.h"

namespace yard {

void Ball2048PlaneGuideUI::OnEnter() {
    BaseWindow::OnEnter();
    BISDKMgr::instance().TraceEvent(BIEventType::BallFly, {"SetOff"});
    m_btnClose->onClick.Connect(*this, &Ball2048PlaneGuideUI::OnBtnClose);
    m_btnClaim->onClick.Connect(*this, &Ball2048PlaneGuideUI::OnBtnClaim);
    // Set on opening, not on claiming, so a player who declines has been shown the offer too.
    BallSave().setUsePlaneTipGuide(true);
}

void Ball2048PlaneGuideUI::OnBtnClose() {
    BISDKMgr::instance().TraceEvent(BIEventType::BallFly, {"Succeed_Noads"});
    Close();
}

void Ball2048PlaneGuideUI::OnBtnClaim() {
    BISDKMgr::instance().TraceEvent(BIEventType::BallFly, {"Succeed_ads"});
    Close();
    BallGameMgr::instance().m_planeCtr->ShowPlaneAd();
}

}  // namespace yard
