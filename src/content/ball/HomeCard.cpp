/*
 * Fills the shared home card with a small pile of balls and hands the card's button, texts and
 * animator to a Ball2048Item placed on the button's own object.
 */
#include "content/ball/BallContent.h"
#include "content/ball/BallLook.h"
#include "content/shared/MergeGameParts.h"
#include "games/ball/ui/Ball2048Item.h"

namespace yard {
namespace {

void AddPile(SceneObject& scene) {
    BallPicture(scene, 6, {-62, -52}, 100);
    BallPicture(scene, 11, {49, -40}, 124);
    BallPicture(scene, 3, {-32, 32}, 78);
    kit::Bob(BallPicture(scene, 1, {56, 66}, 62), 6);
}

}  // namespace

Ball2048Item& BallHomeCard(SceneObject& parent, kit::Place place) {
    const GameCard card = HomeGameCard(parent, "BallCard", "2048 BALLS", Rgb(0x7fd0fa), place);
    AddPile(card.scene);
    auto& item = card.button.Object().Add<Ball2048Item>();
    item.m_bg = item.Object().Get<Image>();
    item.m_btnEnter = card.button;
    item.m_txtLevel = card.level;
    item.m_txtCurScore = card.score;
    item.m_txtBestScore = card.best;
    item.m_aninScale = card.recent;
    // Reached through the animator stored just above, so that assignment has to come first.
    item.m_recent = item.m_aninScale->Object();
    return item;
}

}  // namespace yard
