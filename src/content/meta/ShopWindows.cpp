/*
 * Builds the shop window, the sections and offers that go into lists, and the dialogs for received
 * rewards and for missing diamonds. The window and each section are built with an empty
 * `ItemPanel`, and sections, offers and reward cells are registered as templates of their own. The
 * builders fix the layout and hand every changeable part to the component on the root, so parts
 * that exclude each other are all built, often on the same spot.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaContent.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "meta/shop/ConfirmRewardUI.h"
#include "meta/shop/LackDiamondUI.h"
#include "meta/shop/NoviceGiftItem.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/ShopUI.h"

namespace yard {
namespace {

// The board is 704 wide and its list is inset by 20 on either side, which leaves 664. Sections of
// this width keep 8 units clear at each edge.
constexpr float kListWidth = 648;

void BuildShopWindow(SceneObject& root) {
    auto& window = root.Add<ShopUI>(WindowType::Popup);
    // There is no `Backdrop` here, so the sky takes the hits itself. It hangs on the root and not
    // on the content, and so fills the screen even where the content is shown smaller.
    kit::Sky(kit::FullScreen(root), kit::kNightSky).SetTakesHits(true);
    SceneObject& content = ScreenContent(root, "Content");
    window.diamondTx = kit::CurrencyPill(content, "Diamonds", "Diamond", kit::TopLeft(136, -58)).amount;
    kit::CloseButton(content, "ShopClose", kit::TopRight(-62, -58)).onClick.Connect(window, &ShopUI::CloseBtn);

    SceneObject& board = kit::Board(content, "Board", {0, -62}, {704, 1110});
    window.shopItp = kit::ScrollList(board, "List", kit::Stretched({20, 30, 20, 56}), {}, 6).content.Add<ItemPanel>();
    kit::Title(board, "SHOP");
}

void BuildSection(SceneObject& root) {
    auto& section = kit::Put(root, {}, {kListWidth, 0}).Add<ShopItem>();
    // The section is given no height of its own: the layout fits it around the heading and the
    // offers, whose grid fits its height in the same way.
    root.Add<LineLayout>(Axis::Vertical, 2).fitsHeight = true;
    SceneObject& heading = kit::Node(root, "Heading", {}, {kListWidth, 56});
    kit::Icon(heading, "Gem", "Diamond", kit::Left(44, 0), 46);
    // The crown hides the diamond; the title of the gems begins with spaces that make room for it instead.
    SceneObject& row = kit::Row(heading, "Row", kit::Left(16, 0), 10);
    // With the pivot on its left edge, the row keeps its start and grows to the right, whatever
    // the length of the title and whether or not the special sign is shown.
    row.Get<UIRect>()->SetPivot(Anchor::kLeft);
    section.titleIconImg = kit::Picture(row, "Special", "RoundPrimary", {}, {56, 56});
    kit::Icon(section.titleIconImg->Object(), "Crown", "Crown", {0, 3}, 38);
    section.titleTx = kit::Label(row, "Title", "", {}, 36);

    SceneObject& offers = kit::Node(root, "Offers", {}, {kListWidth, 0});
    // Gaps of 6 let three packs of 210 share a line: 3 * 210 + 2 * 6 = 642 of the 648 units.
    offers.Add<GridLayout>(Vec2(0), Vec2(6, 10)).fitsHeight = true;
    section.subShopItemItp = offers.Add<ItemPanel>();
}

// Both kinds of offer get their price button here. The component keeps the whole button, to show
// or hide it, apart from its label, which starts empty.
void AddPriceButton(SubShopItem& offer, SceneObject& card, kit::Place place, Vec2 size) {
    auto& button = kit::Button(card, "Buy", "", kit::Gold, place, size);
    button.onClick.Connect(offer, &SubShopItem::ClickPurchase);
    offer.priceBtnObj = button.Object();
    offer.priceTx = kit::LabelOf(button);
}

void BuildAdFreeOffer(SceneObject& root) {
    // 642 units, exactly the width of three packs with their gaps, so this offer takes a line of
    // the grid for itself.
    auto& offer = kit::Put(root, {}, {kListWidth - 6, 190}).Add<SubShopItem>();
    SceneObject& card = kit::Card(root, "NoAds", kit::Stretched(), {}, Rgb(0xffe9a8));
    kit::Picture(card, "Glow", "Glow", kit::Left(104, 0), Vec2(220));
    offer.noAd1 = kit::Art("NoAds");
    offer.noAd2 = kit::Art("Shop/NoAdsOwned");
    offer.iconImg = kit::Icon(card, "Icon", "NoAds", kit::Left(104, 4), 136);
    kit::AlignLeft(kit::Label(card, "Name", "NO ADS", kit::Left(196, 28), 50));
    kit::AlignLeft(kit::Label(card, "Promise", "No interruptions", kit::Left(196, -26), 28, kit::kSoftInk));
    AddPriceButton(offer, card, kit::Right(-118, 0), {186, 88});
    // Takes nearly the same place as the price button, so the two are not meant to show together.
    offer.soldOutObj =
        kit::Outlined(card, "SoldOut", "SOLD OUT", kit::Right(-122, 0), 42, kit::kCoral, kWhite).Object();
    offer.soldOutObj->SetLocalEuler({0, 0, 10});
}

void BuildPack(SceneObject& root) {
    constexpr Vec2 kButton{176, 72};
    // The price button, the video button and the countdown all stand here. The component holds
    // each of them separately, and showing two at once would draw one over the other.
    constexpr kit::Place kFoot = kit::Bottom(0, 56);
    auto& offer = kit::Put(root, {}, {210, 322}).Add<SubShopItem>();
    kit::Card(root, "Card", kit::Stretched(), {});
    kit::Picture(root, "Glow", "Glow", {0, 52}, Vec2(210), WithAlpha(kit::kViolet, 0.45f));
    offer.iconImg = kit::Icon(root, "Icon", "Diamond", {0, 52}, 132);
    offer.countTx = kit::Label(root, "Count", "", {0, -42}, 38, kit::kInk, 180);

    SceneObject& tag = kit::Panel(root, "Tag", kit::TopLeft(54, -32), {84, 38}, kWhite, 14);
    tag.SetLocalEuler({0, 0, 8});
    offer.freeTagObj = tag;
    // The panel's own image, kept apart from the object so that the tag's ground can change as
    // well as its text.
    offer.tagIconImg = tag.Get<Image>();
    offer.tagTx = kit::Label(tag, "Text", "", {}, 26, kWhite);

    AddPriceButton(offer, root, kFoot, kButton);
    auto& video = kit::VideoButton(root, "FreePack", "FREE", kFoot, kButton, kit::Secondary);
    video.onClick.Connect(offer, &SubShopItem::ClickAd);
    offer.adBtnObj = video.Object();
    offer.countObjTx = kit::Badge(root, "Left", "", kit::BottomRight(-26, 90));
    // `Badge` answers its text, so the badge as a whole is the text's parent. Hiding only the text
    // would leave an empty badge.
    offer.countObj = offer.countObjTx->Object().Parent();
    offer.countDownTx = kit::Label(root, "Countdown", "", kFoot, 38, kit::kSoftInk, 180);
}

void BuildRewardList(SceneObject& root) {
    auto& window = root.Add<ConfirmRewardUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {640, 520});
    kit::Sunburst(card, {0, 56}, 380, kit::kGold);
    kit::Title(card, "YOU GOT");
    window.itemItp = kit::Row(card, "Items", {0, 44}, 0).Add<ItemPanel>();
    kit::Button(card, "Great", "GREAT!", kit::Primary, kit::Bottom(0, 108), {300, 100})
        .onClick.Connect(window, &ConfirmRewardUI::CloseBtn);
}

void BuildLackWindow(SceneObject& root) {
    auto& window = root.Add<LackDiamondUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {580, 620});
    kit::Sunburst(card, {0, 110}, 360, Rgb(0xd9b3ff));
    kit::Title(card, "OOPS!");
    window.m_btnExit = kit::CloseButton(card, "LackClose");
    kit::Bob(kit::Icon(card, "Gems", "Shop/GemsHeap", {0, 112}, 230).Object());
    kit::Label(card, "Reason", "Not enough gems", {0, -66}, 44);
    window.m_btnMore = kit::Button(card, "MoreDiamonds", "GET MORE", kit::Primary, kit::Bottom(0, 116),
                                   kit::kWideButtonSize, "Diamond");
}

}  // namespace

// Every measure follows from `iconSize`. For 96 the icon's lower edge is at 22 - 48 = -26 and the
// count is centred at -48, in size 34.56; the count stays 22 below that edge for any size.
NoviceGiftItem& ItemCell(SceneObject& cell, float iconSize) {
    auto& item = cell.Add<NoviceGiftItem>();
    item.iconImg = kit::Icon(cell, "Icon", "Diamond", {0, 22}, iconSize);
    item.countTx = kit::Outlined(kit::Node(cell, "Foot", {0, -iconSize / 2}), "Count", "", {}, iconSize * 0.36f);
    return item;
}

void RegisterShopWindows() {
    RegisterTemplate("Common/UI/Prefab/ShopUI", BuildShopWindow);
    RegisterTemplate("Common/UI/Prefab/ShopItem", BuildSection);
    RegisterTemplate("Common/UI/Prefab/SubShopItem1", BuildAdFreeOffer);
    RegisterTemplate("Common/UI/Prefab/SubShopItem2", BuildPack);
    RegisterTemplate("Common/UI/Prefab/ConfirmRewardUI", BuildRewardList);
    RegisterTemplate("Common/UI/Prefab/NoviceGiftItem", [](SceneObject& root) {
        // The root has to be sized here. `BuildGiftWindow` instead passes cards that already have
        // their size.
        ItemCell(kit::Put(root, {}, {140, 200}), 140);
    });
    RegisterTemplate("Common/UI/Prefab/LackDiamondUI", BuildLackWindow);
}

}  // namespace yard
