/*
 * Registers the three result windows under their template paths and makes the parts that the
 * level-up and game-over windows share. RewardCard comes first in such a builder: it lays the
 * backdrop, the card and the coin counter, fills the window's fields for them, and answers the
 * card on which the other two helpers hang their parts.
 */
#include "content/results/ResultContent.h"

#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "meta/results/RewardWindow.h"

namespace yard {
namespace {

// The coin bursts are placed on the root, not on the card, so their places include this offset. If
// it changes, they have to change with it.
constexpr Vec2 kCardPlace{0, -20};

}  // namespace

void RegisterResultContent() {
    RegisterTemplate("Common/UI/Prefab/GameLevelUpUI", BuildLevelUpWindow);
    RegisterTemplate("Common/UI/Prefab/GameOverUI", BuildGameOverWindow);
    RegisterTemplate("Common/UI/Prefab/GameClearUI", BuildClearWindow);
}

SceneObject& RewardCard(RewardWindow& window, Vec2 size) {
    SceneObject& root = window.Object();
    // The counter lies over the one of the game's screen beneath, which keeps to a column of the designed shape.
    kit::KeepRoom(root, Canvas::kDesignHeight);
    kit::Backdrop(root, WithAlpha(kit::kDim, 0.8f));
    SceneObject& card = kit::Board(root, "Card", kCardPlace, size);
    auto entrance = std::make_shared<Clip>(0.5f);
    // The card grows past full size and settles at 0.4 s, while its tilt swings from 9 through -3
    // degrees and comes to rest at 0.5 s, the clip's end.
    entrance->Scale("", {{0, Vec3(0.4f)}, {0.4f, Vec3(1), Ease::OutBack}});
    entrance->Euler("", {{0, {0, 0, 9}}, {0.25f, {0, 0, -3}}, {0.5f, Vec3(0)}});
    // On real time, like every motion of these windows: the skin shop stops time, and they may open over it.
    Animator& entering = card.Add<Animator>().AddState("enter", entrance);
    entering.usesRealTime = true;
    window.m_animRoot = entering;

    // On the root rather than the card, so the counter stays still while the card drops in.
    const kit::Pill total = kit::CurrencyPill(root, "Total", "Coin", kit::Top(-108, -52), 180);
    window.m_imgCoin = total.icon.Object();
    window.m_txtTotalCoin = total.amount;
    return card;
}

Text& RewardAmount(SceneObject& card, kit::Place place) {
    // Icon, gap and figure take at most 80 + 14 + 270 = 364 of the hollow's 400 units.
    SceneObject& row = kit::Row(kit::Well(card, "Reward", place, {400, 112}), "Row", {}, 14);
    kit::Icon(row, "Coin", "Coin", {}, 80);
    return kit::Outlined(row, "Amount", "0", {}, 68, kit::kGold, kit::kInk, 270);
}

kit::KitButton& VideoClaimButton(SceneObject& card, std::string_view text, kit::Place place) {
    kit::KitButton& button = kit::VideoButton(card, "ClaimVideo", text, place, {400, 116});
    auto wiggle = std::make_shared<Clip>(1.6f, WrapMode::Loop);
    // The last keys are at 0.7 s of a 1.6 s loop, so each wiggle is followed by 0.9 s of rest.
    wiggle->Scale("Face", {{0, Vec3(1)}, {0.25f, Vec3(1.08f)}, {0.7f, Vec3(1)}});
    wiggle->Euler("Face", {{0, Vec3(0)}, {0.15f, {0, 0, 3}}, {0.35f, {0, 0, -3}}, {0.55f, {0, 0, 2}}, {0.7f, Vec3(0)}});
    Animator& attention = button.Object().Add<Animator>().AddState("attention", wiggle);
    attention.usesRealTime = true;
    attention.SetEnabled(false);
    return button;
}

}  // namespace yard
