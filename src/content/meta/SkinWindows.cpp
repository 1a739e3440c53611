/*
 * Builds the skin shop with its two shelves, the cell for a skin, the dialog that offers a new
 * one, and an animated preview for each skin. The shop gets the cell directly as a template, while
 * previews are registered under paths that end in the skin's id. A preview looks up its skin and
 * sprites only when it is built.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaContent.h"
#include "core/ui/BallAtlasMgr.h"
#include "engine/render/effects/ParticleSystem.h"
#include "meta/skins/BuyNewSkinUI.h"
#include "meta/skins/SkinItem.h"
#include "meta/skins/SkinShopUI.h"

namespace yard {
namespace {

void BuildSkinCell(SceneObject& root) {
    auto& item = kit::Put(root, {}, {202, 300}).Add<SkinItem>();
    // The whole cell is the button. The price and "USE" tags below are made as looks, not as
    // buttons with clicks of their own.
    kit::MakeButton(root);
    kit::Card(root, "Card", kit::Stretched(), {});
    item.m_selFrame = kit::Highlight(root, "Frame");
    item.m_imgIcon = kit::Icon(root, "Icon", "Shirt", {0, 44}, 164);

    // The price, the "USE" tag and the "IN USE" row share this place, one for each state of the
    // skin, so only one should show at a time.
    constexpr kit::Place kFoot = kit::Bottom(0, 58);
    constexpr Vec2 kTag{168, 68};
    item.m_btnBuy = kit::ButtonLook(root, "Price", "", kit::Violet, kFoot, kTag, "Diamond");
    // `ButtonLook` answers a plain object, so the text is found by its name: renaming "Label" in
    // the kit would break this line.
    item.m_txtPrice = item.m_btnBuy->FindDescendant("Label")->Get<Text>();
    item.m_owned = kit::ButtonLook(root, "Owned", "USE", kit::Secondary, kFoot, kTag);
    item.m_used = kit::Row(root, "Used", kFoot, 6);
    kit::Icon(*item.m_used, "Check", "Check", {}, 46);
    kit::Label(*item.m_used, "Text", "IN USE", {}, 30, kit::Secondary.textOutline);
}

SceneObject& Shelf(SceneObject& board, std::string name, std::string_view heading, float y) {
    // `y` is the centre of the well, whose upper edge is 170 above it; the heading stands 34
    // higher still. For 180 the well spans 10 to 350 and the heading is at 384. The name is used
    // here before it is moved.
    kit::Label(board, name + "Heading", heading, {0, y + 204}, 40);
    return kit::ScrollList(kit::Well(board, std::move(name), {0, y}, {648, 340}), "List", kit::Stretched({9, 6}), {}, 6,
                           Axis::Horizontal)
        .content;
}

void BuildSkinShop(SceneObject& root) {
    auto& window = root.Add<SkinShopUI>(WindowType::Popup);
    kit::Sky(kit::FullScreen(root), kit::kSunsetSky).SetTakesHits(true);
    // The clouds hang on the root, like the sky, so they stay in the screen's corners when the
    // content is shown smaller.
    kit::Cloud(root, kit::TopRight(-90, -170));
    kit::Cloud(root, kit::BottomLeft(110, 70), 280);
    SceneObject& content = ScreenContent(root, "Content");
    CurrencyStrip(content, kit::TopLeft(236, -58));
    window.m_btnSet =
        kit::IconButton(content, "SkinSettings", "Settings", kit::Secondary, kit::TopRight(-156, -58), 80);
    window.m_btnClose = kit::CloseButton(content, "SkinsClose", kit::TopRight(-62, -58));

    SceneObject& board = kit::Board(content, "Board", {0, -50}, {704, 990});
    kit::Title(board, "SKINS");
    window.m_root2048Ball = Shelf(board, "Balls", "BALL GAME", 180);
    window.m_root2048Hex = Shelf(board, "Hexagons", "HEXAGON GAME", -266);
    window.m_skimItem = Template::Make("Skin", BuildSkinCell);
}

void BuildPurchaseWindow(SceneObject& root) {
    auto& window = root.Add<BuyNewSkinUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {620, 730});
    kit::Title(card, "NEW SKIN");
    window.m_btnClose = kit::CloseButton(card, "SkinClose");
    SceneObject& stage = kit::Card(card, "Stage", {0, 66}, {540, 416});
    window.m_imgBgIcon = kit::Block(stage, "Backdrop", kWhite, {0, 2}, {504, 378});
    // Left empty. It follows the backdrop as a sibling, so whatever is put into it stands in front
    // of that block.
    window.m_animRoot = kit::Node(stage, "Preview");

    // Buying and claiming share one place, so only one of the two buttons should show.
    constexpr kit::Place kFoot = kit::Bottom(0, 120);
    window.m_btnBuy = kit::Button(card, "BuySkin", "", kit::Violet, kFoot, kit::kWideButtonSize, "Diamond");
    window.m_txtPrice = kit::LabelOf(*window.m_btnBuy);
    window.m_btnClaim = kit::Button(card, "ClaimSkin", "CLAIM", kit::Primary, kFoot, kit::kWideButtonSize);
}

/// The skin's picture, floating between two smaller ones in a shower of sparks.
void BuildPreview(SceneObject& root, int skinId) {
    const std::string art =
        fmt::format("{}/{}", BallAtlasMgr::SkinIconAtlas, SkinConfigManager::instance().Require(skinId).icon);
    kit::Put(root, kit::Stretched());
    // The three bobs get different last values, 1.5, 1.9 and 2.3, so that the pictures do not move
    // in step.
    kit::Bob(kit::Icon(root, "Left", art, {-176, -90}, 110).Object(), 14, 1.5f).SetLocalEuler({0, 0, 14});
    kit::Bob(kit::Icon(root, "Right", art, {176, -90}, 110).Object(), 14, 1.9f).SetLocalEuler({0, 0, -14});
    // The bob moves the node and the pulse scales the icon within it, so neither animation touches
    // the other's object.
    kit::Pulse(kit::Icon(kit::Bob(kit::Node(root, "Middle", {0, 20}), 16, 2.3f), "Skin", art, {}, 250).Object(), 0.04f);
    // The sparks swell from nothing and shrink back to nothing, so none pops in or out. At a rate
    // of 7 and lives of 0.6 to 1, five or six are alive at once.
    root.AddChild("Sparks").Add<ParticleSystem>(ParticleSettings{
        .loops = true,
        .usesRealTime = true,
        .rate = 7,
        .shape = EmitShape::Circle,
        .radius = {90, 160},
        .lifetime = {0.6f, 1},
        .speed = 14,
        .size = {26, 54},
        .sizeOverLife = {0, 1, 0},
        .sprite = kit::Art("Spark"),
    });
}

}  // namespace

void RegisterSkinWindows() {
    RegisterTemplate("Common/UI/Prefab/SkinShopUI", BuildSkinShop);
    RegisterTemplate("Common/UI/Prefab/BuyNewSkinUI", BuildPurchaseWindow);
    // A new skin needs its id here to have a preview, and a record in the skin config whose icon
    // exists in the atlas.
    for (const int skinId : {1001, 1002, 1003, 2001, 2002, 2003}) {
        // The id is captured by value, because the builder runs after the loop has ended.
        RegisterTemplate(fmt::format("Common/UI/Prefab/SkinPreview/{}", skinId),
                         [skinId](SceneObject& root) { BuildPreview(root, skinId); });
    }
}

}  // namespace yard
