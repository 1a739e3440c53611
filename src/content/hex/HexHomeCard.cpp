/*
 * Builds the hexagon game's card for the home screen. The shared game card supplies the button and
 * the score texts; a honeycomb picture, a lock overlay and a tap hint are added, and the parts are
 * wired into a HexagonItem that sits on the button's own object and is returned.
 */
#include "content/hex/HexContent.h"
#include "content/shared/MergeGameParts.h"
#include "games/hex/ui/HexagonItem.h"

namespace yard {
namespace {

void AddHoneycomb(SceneObject& scene) {
    // Neighbours in a row are 74 apart and the next row is 37 across and 62 up, about 72 away, so
    // the seven pieces form an even honeycomb.
    constexpr float kSize = 88;
    constexpr std::pair<int, Vec2> kPieces[] = {{1, {-37, 62}}, {6, {37, 62}},   {4, {-74, 0}}, {7, {0, 0}},
                                                {2, {74, 0}},   {3, {-37, -62}}, {5, {37, -62}}};
    for (const auto& [level, place] : kPieces) hex::PiecePicture(scene, level, place, kSize);
}

void BuildLock(HexagonItem& item, SceneObject& lock) {
    kit::Icon(kit::Panel(lock, "Shade", kit::Left(136, 0), {240, 218}, WithAlpha(kit::kDim, 0.55f), 22), "Padlock",
              "Lock", {}, 110);
    kit::AlignLeft(kit::Label(lock, "Hint", "Unlocks at 2048 Balls", kit::Left(278, 8), 32, kit::kSoftInk));
    item.m_txtUnlockTip = kit::AlignLeft(kit::Label(lock, "UnlockLevel", "", kit::Left(278, -48), 52));
}

}  // namespace

HexagonItem& HexagonCard(SceneObject& parent, kit::Place place) {
    const GameCard card = HomeGameCard(parent, "HexCard", "2048 HEXAGON", Rgb(0x9fe08a), place);
    AddHoneycomb(card.scene);
    SceneObject& root = card.button.Object();
    auto& item = root.Add<HexagonItem>();
    item.m_bg = root.Get<Image>();
    item.m_btnEnter = card.button;
    item.m_unlockRoot = card.details;
    item.m_txtLevel = card.level;
    item.m_txtCurScore = card.score;
    item.m_txtBestScore = card.best;
    item.m_animScale = card.recent;
    item.m_recent = card.recent.Object();
    // The assignment in the argument fills m_lockRoot before BuildLock hangs the shade and the
    // texts on it.
    BuildLock(item, *(item.m_lockRoot = kit::Node(root, "Locked")));
    item.m_tapHexGuide = kit::Bob(kit::Hand(root, "TapHint", kit::BottomRight(-70, 50), 110).Object(), 10, 0.9f);
    return item;
}

}  // namespace yard
