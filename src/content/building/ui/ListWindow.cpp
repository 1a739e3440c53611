/*
 * Builds the node trees of the town list: the window with its scrolling board, the card of one
 * world, and the entries that fill a card's grid. The window and card builders hand their parts to
 * the fields of a panel component, while an entry has only named children. RegisterBuildingList
 * ties the builders to template names. No builder adds cards or entries, so the scroll content and
 * each card's grid start empty.
 */
#include "building/ui/BuildListPanel.h"
#include "building/ui/BuildListPanelHelper.h"
#include "building/ui/BuildingTopUI.h"
#include "building/ui/ScrollWorldItem.h"
#include "content/building/ui/BuildingWindows.h"
#include "content/kit/Kit.h"
#include "engine/resources/Template.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/layout/GridLayout.h"

namespace yard {
namespace {

constexpr float kCardWidth = 660;
constexpr float kTitleHeight = 112;
// Two of these and one kSpacing make 2 * 300 + 20 = 620, which leaves 20 on either side of a card
// 660 wide.
constexpr Vec2 kEntry{300, 250};
constexpr float kSpacing = 20;
constexpr float kBelowGrid = 24;

void BuildWorldCard(SceneObject& root) {
    auto& card = kit::Put(root, {}, {kCardWidth, kTitleHeight}).Add<ScrollWorldItem>();
    card.layoutElem = root.Get<UIRect>();
    card.minHeight = kBelowGrid;
    card.animDuration = 0.35f;

    // Half its own height down, the title spans the first 112 units of the card, and the view
    // below starts where it ends.
    SceneObject& title = kit::Node(root, "title", kit::Top(0, -kTitleHeight / 2), {kCardWidth, kTitleHeight});
    card.title = title.Get<UIRect>();
    card.titleBar =
        kit::Picture(title, "bar", "building/ui/atlas/buildinglist/liebiao_gray_1", {0, 0}, {kCardWidth, 92});
    card.icon = kit::Icon(title, "icon", "building/ui/atlas/buildinglist/world_valley", kit::Left(58, 4), 112);
    card.text = kit::AlignLeft(kit::Outlined(title, "text", "", kit::Left(124, 2), 42, kWhite, kit::kInk, 380));
    // This button and the next two share one spot, so only one may be active at a time. A new card
    // starts with the drop-down showing.
    card.btnDropDown = kit::IconButton(title, "btnDropDown", "Plus", kit::Secondary, kit::Right(-52, 0), 72);
    card.btnPullUp = kit::Hidden(kit::IconButton(title, "btnPullUp", "Close", kit::Quiet, kit::Right(-52, 0), 72));
    card.lockIcon = kit::Hidden(kit::IconButton(title, "lockIcon", "Lock", kit::Quiet, kit::Right(-52, 0), 72));
    // The title covers the whole bar, so that a tap anywhere on it opens the card too.
    kit::MakeButton(title).onClick.Connect(card, [&card] {
        // The active button tells which way the card can go. With both hidden the tap does
        // nothing.
        if (card.btnDropDown->Object().IsActive()) return card.DoDropDown();
        if (card.btnPullUp->Object().IsActive()) card.DoPullUp();
    });

    SceneObject& view = kit::Node(root, "view");
    UIRect& viewRect = *view.Get<UIRect>();
    // Tied to the card's top edge and as wide as the card, but 0 high, so the clip hides the
    // content until the height is raised.
    viewRect.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
    viewRect.SetAnchoredPosition({0, -kTitleHeight}).SetSizeDelta({0, 0});
    view.Add<ClipRect>();
    card.view = viewRect;
    SceneObject& content = kit::Node(view, "content", kit::Top(0, -kSpacing / 2), {2 * kEntry.x + kSpacing, 0});
    // It grows downwards with its entries.
    content.Get<UIRect>()->SetPivot({0.5f, 1});
    card.content = content.Get<UIRect>();
    // Two columns fill the content's width of 620 exactly. Three entries take two rows, 2 * 250 +
    // 20 = 520 high.
    auto& grid = content.Add<GridLayout>(kEntry, Vec2(kSpacing), 2);
    grid.fitsHeight = true;
    card.grid = grid;
}

// Both kinds use the same child names, with an empty title to be filled in later. Only the closed
// kind has a "lock" child, so a search for it can come back without one.
void BuildEntry(SceneObject& root, bool isOpen) {
    kit::Put(root, {}, kEntry);
    kit::MakeButton(root);
    SceneObject& bg = kit::Card(root, "bg", {}, kEntry, isOpen ? kWhite : Rgb(0xd9d0c4));
    kit::Icon(bg, "icon", "building/ui/atlas/buildingIcon/jianzao_di_icon", {0, 22}, 178);
    kit::Label(bg, "title", "", kit::Bottom(0, 30), 30, isOpen ? kit::kInk : kit::kSoftInk, 270);
    if (!isOpen) kit::Icon(bg, "lock", "Lock", kit::TopRight(-30, -30), 56);
}

void BuildListWindow(SceneObject& root) {
    auto& window = kit::FullScreen(root).Add<BuildListPanel>();
    kit::Backdrop(root, WithAlpha(kit::kDim, 0.55f));
    SceneObject& top = kit::Node(root, "top", kit::Top(0, -60), {720, 120});
    window.top = top.Get<UIRect>();
    window.topUI = TopBar(top);
    // Hangs below the strip, which is 120 high, but stays its child and so moves with it.
    window.btnClose = kit::IconButton(top, "btnClose", "Back", kit::Primary, kit::TopLeft(56, -150), 80);
    SceneObject& board = kit::Board(root, "Board", kit::Stretched({14, 14, 14, 200}), Vec2(0));
    const kit::List list = kit::ScrollList(board, "Scroll View", kit::Stretched({18, 30, 18, 50}), Vec2(0), 18);
    kit::Ribbon(root, "Heading", "MY TOWNS", kit::Top(0, -196), 420);
    window.sv = list.view.GetRect();
    window.SVContent = list.content.Get<UIRect>();
}

}  // namespace

void RegisterBuildingList() {
    RegisterTemplate("Building/UI/panel_buildinglist", BuildListWindow);
    RegisterTemplate(BuildListPanelHelper::worldItemPrefab, BuildWorldCard);
    RegisterTemplate(BuildListPanelHelper::buildingItemPrefab, [](SceneObject& root) { BuildEntry(root, false); });
    RegisterTemplate(BuildListPanelHelper::buildingItemActivePrefab, [](SceneObject& root) { BuildEntry(root, true); });
}

}  // namespace yard
