/*
 * Guides the player through the first plane: on stage one a tap answers at once, while later it
 * opens a second step, where the player takes or declines a launch for a video.
 */
#include "games/hex/ui/HexGuideUI.h"

#include "engine/ui/controls/Button.h"
#include "games/hex/HexGameDataMgr.h"
#include "platform/BISDKMgr.h"

namespace yard {

void HexGuideUI::OnWake() {
    SpotlightGuide::OnWake();
    BISDKMgr::instance().TraceEvent(BIEventType::HexLead, {"FlyLead", "SetOff"});
    StepTwoObj->SetActive(false);
    CallBackBtn->onClick.Connect(*this, &HexGuideUI::_OnPlaneTapped);
    ClaimBtn->onClick.Connect(*this, [this] { _AnswerOffer(true); });
    CloseBtn->onClick.Connect(*this, [this] { _AnswerOffer(false); });
}

void HexGuideUI::_OnPlaneTapped() {
    HexGameDataMgr::instance().GameLevel() == 1 ? _Answer(true) : StepTwoObj->SetActive(true);
}

void HexGuideUI::_AnswerOffer(bool isAccepted) {
    // Settles the pop-up's first-time question too, so a later tap on a plane can launch directly
    // while CanPlayAd holds.
    HexGameDataMgr::instance().setIsFirstShowPlanePop(false);
    _Answer(isAccepted);
    BISDKMgr::instance().TraceEvent(BIEventType::HexLead, {"FlyLead", isAccepted ? "Succeed_Ads" : "Succeed_NoAds"});
}

}  // namespace yard
