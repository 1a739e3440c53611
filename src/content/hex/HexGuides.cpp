/*
 * Builds the popups that teach the hexagon game and offer the planes, and registers their builders
 * under resource paths. A builder adds the window component to the root, makes the widgets with
 * the kit and stores the parts the window works with in its fields. The plane guide and the swap
 * guide share one spotlight layout; the plane guide and the plane popup share one offer card.
 */
#include "content/hex/HexContent.h"
#include "content/shared/MergeGameParts.h"
#include "engine/render/Material.h"
#include "engine/resources/Template.h"
#include "games/hex/ui/HexFirstEnterGuideUI.h"
#include "games/hex/ui/HexGuideUI.h"
#include "games/hex/ui/HexPlaneAdPopUI.h"
#include "games/hex/ui/HexSpawnGuideUI.h"

namespace yard::hex {
namespace {

void BuildRules(SceneObject& root) {
    auto& window = root.Add<HexFirstEnterGuideUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {620, 760});
    kit::Title(card, "HOW TO PLAY");
    window.CloseBtn = kit::CloseButton(card, "RulesClose");

    SceneObject& picture = kit::Well(card, "Picture", {0, 160}, {530, 260});
    // The centres form an even triangle: 182 - 78 = 104 along the bottom, and 52 across and 90 up,
    // again about 104, to the top one, so the three touch as the rules ask.
    for (const Vec2 place : {Vec2(-130, 46), Vec2(-182, -44), Vec2(-78, -44)}) PiecePicture(picture, 1, place, 118);
    kit::Icon(picture, "Arrow", "Hex/Arrow", {34, 0}, 84);
    kit::Sunburst(picture, {166, 0}, 250);
    kit::Pulse(PiecePicture(picture, 2, {166, 0}, 150));
    kit::Paragraph(card, "Rules",
                   "Drag the pieces onto the board.\nThree of a kind that touch merge into the next number.\n"
                   "Make the target to clear the stage!",
                   {0, -80}, {530, 200}, 33);
    window.CloseBtn1 =
        kit::Button(card, "RulesDone", "LET'S GO!", kit::Primary, kit::Bottom(0, 110), kit::kWideButtonSize);
}

void BuildSpotlight(SpotlightGuide& window, float size, std::string_view advice, float adviceY) {
    SceneObject& root = window.Object();
    constexpr float kAdviceHalfHeight = 95, kEdgeRoom = 16;
    // The room is counted from the middle both ways, hence the doubling: advice at 440 asks for 2
    // * (440 + 95 + 16) = 1102. The 95 is half the height of 190 given to the board below and has
    // to change with it.
    kit::KeepRoom(root, 2 * (std::abs(adviceY) + kAdviceHalfHeight + kEdgeRoom));
    window.BgMask = kit::Backdrop(root);
    window.BgMask->SetMaterial(Material::Make("Spotlight"));
    kit::Paragraph(kit::PopIn(kit::Board(root, "Advice", {0, adviceY}, {600, 190})), "Text", advice,
                   kit::Stretched({40, 36, 40, 28}), {}, 38);

    SceneObject& spot = kit::Node(root, "Spot", kit::BottomLeft(0, 0), Vec2(size));
    // The window gets the spot's rect. The ring, the hand and the tap target are its children, so
    // moving it moves them together.
    window.PlaneGuideImage = spot.Get<UIRect>();
    kit::Pulse(kit::Icon(spot, "Ring", "Hex/Halo", {}, size * 1.16f).Object(), 0.03f);
    kit::Bob(kit::Hand(spot, "Hand", {size * 0.14f, -size * 0.16f}).Object(), 10, 0.9f);
    SceneObject& target = kit::Node(spot, "GuideTap");
    target.Add<HitArea>();
    window.CallBackBtn = kit::MakeButton(target);
}

/// Both the plane's guide and its offer have these two buttons.
template <class Window>
void BuildPlaneOffer(Window& window, SceneObject& root) {
    const PlaneOfferCard card = PlaneOffer(root, PiecePicture, "Two planes knock out your two lowest pieces.");
    window.CloseBtn = card.close;
    window.ClaimBtn = card.claim;
}

void BuildPlaneGuide(SceneObject& root) {
    auto& window = root.Add<HexGuideUI>();
    BuildSpotlight(window, 190, "A plane! Tap it to smash the two lowest pieces.", 440);
    // The second step has a node of its own, so it can be shown or hidden apart from the
    // spotlight.
    window.StepTwoObj = kit::Node(root, "Offer");
    BuildPlaneOffer(window, *window.StepTwoObj);
}

}  // namespace

void RegisterGuides() {
    RegisterTemplate("2048Hex/UI/HexFirstEnterGuideUI", BuildRules);
    RegisterTemplate("2048Hex/UI/HexPlaneGuideUI", BuildPlaneGuide);
    RegisterTemplate("2048Hex/UI/HexSpawnGuideUI", [](SceneObject& root) {
        BuildSpotlight(root.Add<HexSpawnGuideUI>(), 260, "A pair! Tap it to make the two pieces swap places.", -190);
    });
    RegisterTemplate("2048Hex/UI/HexPlaneAdPopUI",
                     [](SceneObject& root) { BuildPlaneOffer(root.Add<HexPlaneAdPopUI>(WindowType::Popup), root); });
}

}  // namespace yard::hex
