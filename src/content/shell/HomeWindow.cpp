#include <algorithm>
#include <string>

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

/// The column below the header is drawn for a screen 1280 units tall. A shorter screen shrinks it, so that its
/// parts keep clear of each other; a taller one spreads them, so that no band of sky opens between two of them.
class Column {
public:
    explicit Column(float screenHeight) : m_stretch((screenHeight - kReserved) / (kDrawnHeight - kReserved)) {}

    /// A place whose middle lies `depth` below the top on a screen of the drawn height.
    SceneObject& Slot(SceneObject& root, std::string name, float depth) const {
        SceneObject& slot = kit::Node(root, std::move(name), kit::Top(0, -(kTop + (depth - kTop) * m_stretch)));
        slot.SetLocalScale(std::min(m_stretch, 1.0f));
        return slot;
    }

private:
    static constexpr float kDrawnHeight = 1280;
    static constexpr float kTop = 130;  // the header's foot
    static constexpr float kReserved = kTop + 30;

    float m_stretch;
};

void AddBuilding(MainUI& window, SceneObject& slot) {
    SceneObject& card = kit::Card(slot, "Town", {}, {640, 250}, kit::kCream);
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

void AddFooter(MainUI& window, SceneObject& slot) {
    SceneObject& footer = kit::Row(slot, "Footer", {}, 60);
    window.m_btnWheel = kit::FeatureButton(footer, "Wheel", "Wheel", "WHEEL", {}, 120);
    GiftButton(slot, {250, 2});
    // The shop has no home of its own here yet; the button is kept for the layout but not shown.
    window.m_btnStore = kit::Hidden(kit::FeatureButton(footer, "Store", "Shop", "SHOP", {}, 120));
}

}  // namespace

void BuildHomeWindow(SceneObject& root) {
    auto& window = root.Add<MainUI>();
    kit::Sky(kit::FullScreen(root), kit::kDaySky).SetTakesHits(true);
    kit::Cloud(root, {-220, 420}, 260);
    kit::Cloud(root, {250, 300}, 200);
    const Column column(CanvasHeight());
    kit::Ribbon(column.Slot(root, "TitleSlot", 200), "Title", "LET'S PLAY!", {}, 460);
    window.m_2048Item = BallHomeCard(column.Slot(root, "BallSlot", 390), {});
    window.m_hexagonItem = HexagonCard(column.Slot(root, "HexagonSlot", 680), {});
    AddBuilding(window, column.Slot(root, "TownSlot", 970));
    AddFooter(window, column.Slot(root, "FooterSlot", 1170));
    AddHeader(window, root);
}

}  // namespace yard
