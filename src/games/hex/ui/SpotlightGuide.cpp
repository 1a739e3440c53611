/*
 * Waits for the event given at construction, cuts a hole in the mask around the scene point that
 * it carries, and answers that same event once the window has been told to close. The hole is
 * measured in fractions of the screen, the frame in canvas units.
 */
#include "games/hex/ui/SpotlightGuide.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"

namespace yard {

void SpotlightGuide::OnWake() {
    HexGameEventMgr::instance().AttachEvent(m_guide, {this, &SpotlightGuide::_PointAt});
    HexGameEventMgr::instance().AttachEvent(HexGameEventType::RunStopped, {this, &BaseWindow::Close});
}

void SpotlightGuide::OnPause() {
    Object().SetActive(false);
}

void SpotlightGuide::OnResume() {
    Object().SetActive(true);
}

void SpotlightGuide::_PointAt(const Args& param) {
    const Vec2 canvasSize = Object().Get<UIRect>()->Size();
    const Vec2 middle = Vec2(Camera::Main()->WorldToScreen(param.Get<Vec3>(0))) / Vec2(Screen::Size());
    // Half the frame as a fraction of the canvas: a frame 200 wide on a canvas of 1000 reaches 0.1
    // to each side, so a point at 0.5 opens the hole from 0.4 to 0.6.
    const Vec2 reach = PlaneGuideImage->Size() / canvasSize / 2.0f;
    PlaneGuideImage->SetAnchoredPosition(middle * canvasSize);
    BgMask->GetMaterial()->SetVector("_UvRect", {middle - reach, middle + reach});
}

void SpotlightGuide::_Answer(bool result) {
    Close();
    HexGameEventMgr::instance().TriggerEventCallback(m_guide, result);
}

}  // namespace yard
