/*
 * Starts the plane's launch on a claim and just closes otherwise; either answer clears the
 * first-time flag, though PlaneCtr still opens the window past stage one while CanPlayAd is false.
 */
#include "games/hex/ui/HexPlaneAdPopUI.h"

#include "engine/ui/controls/Button.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/tools/PlaneCtr.h"

namespace yard {

void HexPlaneAdPopUI::OnFirstFrame() {
    CloseBtn->onClick.Connect(*this, [this] { _Answer(false); });
    ClaimBtn->onClick.Connect(*this, [this] { _Answer(true); });
}

void HexPlaneAdPopUI::_Answer(bool launches) {
    if (launches) PlaneCtr::instance().TriggerPlane();
    Close();
    HexGameDataMgr::instance().setIsFirstShowPlanePop(false);
}

}  // namespace yard
