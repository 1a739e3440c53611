/*
 * Builds the plane offer from the shared card, passing BallPicture so that it shows this game's
 * balls, and gives both buttons to the window.
 */
#include "content/ball/BallContent.h"
#include "content/ball/BallLook.h"
#include "content/shared/MergeGameParts.h"
#include "games/ball/ui/Ball2048PlaneGuideUI.h"

namespace yard {

void BuildPlaneOffer(SceneObject& root) {
    auto& window = root.Add<Ball2048PlaneGuideUI>(WindowType::Popup);
    const PlaneOfferCard card = PlaneOffer(root, BallPicture, "Two planes knock out your two lowest balls.");
    window.m_btnClose = card.close;
    window.m_btnClaim = card.claim;
}

}  // namespace yard
