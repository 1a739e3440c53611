#include "content/ball/BallContent.h"
#include "content/hex/HexContent.h"
#include "content/kit/Kit.h"
#include "content/meta/MetaContent.h"
#include "content/shell/ShellContent.h"
#include "games/ball/ui/Ball2048Item.h"
#include "games/hex/ui/HexagonItem.h"
#include "meta/shop/EconomicUI.h"
#include "shell/windows/MainUI.h"

namespace yard {
namespace {

void AddHeader(MainUI& window, SceneObject& root) {
    SceneObject& header = kit::Node(root, "Header", kit::Top(0, -62), {720, 110});
    window.m_root = *header.Get<UIRect>();
    window.m_txtCoin = *CurrencyStrip(header, kit::Left(224, 0)).textGold;
    window.m_btnNoAds = kit::IconButton(header, "NoAds", "NoAds", kit::Secondary, kit::Right(-176, 0), 84);
    window.m_btnClose = kit::IconButton(header, "Close", "Close", kit::Primary, kit::Right(-62, 0), 84);
}

void AddBuilding(MainUI& window, SceneObject& root) {
    SceneObject& card = kit::Card(root, "Town", {0, -330}, {640, 250}, kit::kCream);
    SceneObject& yard = kit::Panel(card, "Yard", kit::Left(136, 0), {240, 218}, Rgb(0xffd9a0), 22);
    window.m_imgBuilding = kit::Picture(yard, "Icon", "Building", {0, 8}, Vec2(180));
    kit::AlignLeft(kit::Outlined(card, "Name", "MY TOWN", kit::Left(276, 76), 52, kit::kGold));
    kit::AlignLeft(kit::Label(card, "Built", "BUILT", kit::Left(278, 8), 30, kit::kSoftInk));
    window.m_txtProgress = kit::AlignLeft(kit::Label(card, "Progress", "0%", kit::Left(278, -48), 56));
    kit::ButtonLook(card, "Go", "BUILD", kit::Secondary, kit::BottomRight(-102, 68), {164, 88})
        .Get<HitArea>()
        ->SetTakesHits(false);
    window.m_btnBuilding = kit::MakeButton(card);
}

void AddFooter(MainUI& window, SceneObject& root) {
    SceneObject& footer = kit::Row(root, "Footer", kit::Bottom(0, 110), 60);
    window.m_btnWheel = kit::FeatureButton(footer, "Wheel", "Wheel", "WHEEL", {}, 120);
    GiftButton(root, kit::BottomRight(-110, 112));
    // The shop has no home of its own here yet; the button is kept for the layout but not shown.
    window.m_btnStore = kit::Hidden(kit::FeatureButton(footer, "Store", "Shop", "SHOP", {}, 120));
}

}  // namespace

void BuildHomeWindow(SceneObject& root) {
    auto& window = root.Add<MainUI>();
    kit::Sky(kit::FullScreen(root), kit::kDaySky).SetTakesHits(true);
    kit::Cloud(root, {-220, 420}, 260);
    kit::Cloud(root, {250, 300}, 200);
    kit::Ribbon(root, "Title", "LET'S PLAY!", kit::Top(0, -200), 460);
    window.m_2048Item = BallHomeCard(root, {0, 250});
    window.m_hexagonItem = HexagonCard(root, {0, -40});
    AddBuilding(window, root);
    AddFooter(window, root);
    AddHeader(window, root);
}

}  // namespace yard
