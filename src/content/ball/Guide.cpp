#include "content/ball/BallContent.h"
#include "content/ball/BallLook.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "shell/windows/GuideUI.h"

namespace yard {

// Nothing here blocks the pointer: the press that closes the guide is already the player's first move.
void BuildGuide(SceneObject& root) {
    kit::FullScreen(root).Add<GuideUI>(WindowType::Popup);
    SceneObject& card = kit::PopIn(kit::Card(root, "Card", {0, 50}, {520, 380}, kit::kCream));
    BallPicture(card, 1, {-170, 112}, 92);
    kit::Label(card, "Plus", "+", {-92, 114}, 64, kit::kSoftInk);
    BallPicture(card, 1, {-14, 112}, 92);
    kit::Label(card, "Equals", "=", {66, 114}, 64, kit::kSoftInk);
    kit::Pulse(BallPicture(card, 2, {160, 112}, 116));
    kit::Label(card, "Text", "Drag to aim, then let go!", {0, 8}, 42, kit::kInk, 470);

    SceneObject& track = kit::Well(card, "Track", {0, -66}, {400, 40});
    kit::Hand(track.AddChild("Sweep"), "Hand", {0, 6}, 112);
    auto sweep = std::make_shared<Clip>(2.2f, WrapMode::Loop);
    sweep->Position("Sweep", {{0, {-160, 0, 0}}, {1.1f, {150, 0, 0}}, {2.2f, {-160, 0, 0}}});
    track.Add<Animator>().AddState("sweep", sweep);
}

}  // namespace yard
