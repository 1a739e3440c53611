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
    // The finger touches the top of the ball, which is most often the top of the pile, so that no number is hidden.
    const Vec3 top = m_targetBall->Object().Position() + kUp * m_targetBall->radius();
    const Vec2 point = Camera::Main()->WorldToScreen(top);
    m_btnTap->Object().SetLocalPosition({Object().Get<UIRect>()->ScreenToLocal(point), 0});
}

void Ball2048PlaneTapUI::OnBtnTap() {
    Object().SetActive(false);
    if (BallGamDataMgr::instance().lockBallConfigId() == 1) return BallGameMgr::instance().m_planeCtr->OnBtnPlane();
    WindowMgr::instance().OpenUI(WindowAssetName::Ball2048PlaneGuideUI);
}

}  // namespace yard
