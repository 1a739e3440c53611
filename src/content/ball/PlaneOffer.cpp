#include "content/ball/BallContent.h"
#include "content/ball/BallLook.h"
#include "content/kit/Kit.h"
#include "games/ball/ui/Ball2048PlaneGuideUI.h"

namespace yard {

void BuildPlaneOffer(SceneObject& root) {
    auto& window = root.Add<Ball2048PlaneGuideUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {570, 660});
    kit::Title(card, "AIR SUPPORT");
    window.m_btnClose = kit::CloseButton(card, "Close", kit::TopRight(-14, -74));
    kit::Sunburst(card, {0, 110}, 440, Rgb(0x8fd3ff));
    kit::Bob(kit::Icon(card, "Plane", "Plane", {-84, 96}, 210).Object());
    for (const auto& [ballId, place] : {std::pair{1, Vec2(86, 180)}, std::pair{2, Vec2(146, 64)}}) {
        SceneObject& ball = BallPicture(card, ballId, place, 88);
        kit::Spin(kit::Icon(ball, "Reticle", "2048Ball/Art/Reticle", {}, 128).Object(), 60);
    }
    kit::Paragraph(card, "Offer", "Two planes knock out your two lowest balls.", {0, -76}, {430, 100}, 36);
    window.m_btnClaim = kit::VideoButton(card, "Fly", "FLY", kit::Bottom(0, 116));
}

}  // namespace yard
