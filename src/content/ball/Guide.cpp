#include "content/ball/BallContent.h"
#include "content/ball/BallLook.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "shell/windows/GuideUI.h"

namespace yard {
namespace {

/// Where the design hangs it: clear of the waiting ball above it in the tube, and over the middle of the table. The
/// cameras show the added height of a taller screen above the tube and the table, so it lies above the card too.
constexpr kit::Place kCardPlace = kit::Bottom(0, 1280 - 600);

SceneObject& SumCard(SceneObject& root, std::string name, std::string_view hint) {
    SceneObject& card = kit::PopIn(kit::Card(root, std::move(name), kCardPlace, {520, 380}, kit::kCream));
    BallPicture(card, 1, {-170, 112}, 92);
    kit::Label(card, "Plus", "+", {-92, 114}, 64, kit::kSoftInk);
    BallPicture(card, 1, {-14, 112}, 92);
    kit::Label(card, "Equals", "=", {66, 114}, 64, kit::kSoftInk);
    kit::Pulse(BallPicture(card, 2, {160, 112}, 116));
    kit::Label(card, "Text", hint, {0, 8}, 42, kit::kInk, 470);
    return card;
}

/// The hand sweeps along the track, and in billiards then taps.
void AddHand(SceneObject& card, bool taps) {
    SceneObject& track = kit::Well(card, "Track", {0, -66}, {400, 40});
    kit::Hand(track.AddChild("Sweep"), "Hand", {0, 6}, 112);
    auto sweep = std::make_shared<Clip>(taps ? 2.8f : 2.2f, WrapMode::Loop);
    if (taps) {
        sweep->Position("Sweep", {{0, {-160, 0, 0}}, {1.1f, {150, 0, 0}}, {2.2f, {-160, 0, 0}}, {2.8f, {-160, 0, 0}}})
            .Scale("Sweep", {{0, Vec3(1)}, {2.3f, Vec3(1)}, {2.45f, Vec3(0.8f)}, {2.6f, Vec3(1)}});
    } else {
        sweep->Position("Sweep", {{0, {-160, 0, 0}}, {1.1f, {150, 0, 0}}, {2.2f, {-160, 0, 0}}});
    }
    track.Add<Animator>().AddState("sweep", sweep);
}

}  // namespace

// Nothing here blocks the pointer: the press that closes the guide is already the player's first move.
void BuildGuide(SceneObject& root) {
    auto& window = kit::DesignColumn(root).Add<GuideUI>(WindowType::Popup);
    SceneObject& ball = SumCard(root, "Card", "Drag to aim, then let go!");
    AddHand(ball, false);
    window.m_ballCard = ball;
    SceneObject& billiards = SumCard(root, "PoolCard", "Drag to aim, then tap to shoot!");
    AddHand(billiards, true);
    window.m_billiardsCard = billiards;
}

}  // namespace yard
