#include "games/ball/ui/Ball2048PlaneTapUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/PlaneCtr2048.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

void Ball2048PlaneTapUI::OnFirstFrame() {
    m_btnTap->onClick.Connect(*this, &Ball2048PlaneTapUI::OnBtnTap);
    SetTargetBall(BallGameMgr::instance().m_planeCtr->parentBall());
}

void Ball2048PlaneTapUI::OnLateFrame() {
    if (BallSave().totalPlaneCnt() != 0 || !m_targetBall || !m_targetBall->hasPlane()) return Object().SetActive(false);
    const Vec2 point = Camera::Main()->WorldToScreen(m_targetBall->Object().Position());
    m_btnTap->Object().SetLocalPosition({Object().Get<UIRect>()->ScreenToLocal(point), 0});
}

void Ball2048PlaneTapUI::OnBtnTap() {
    Object().SetActive(false);
    if (BallGamDataMgr::instance().lockBallConfigId() == 1) return BallGameMgr::instance().m_planeCtr->OnBtnPlane();
    WindowMgr::instance().OpenUI(WindowAssetName::Ball2048PlaneGuideUI);
}

}  // namespace yard
