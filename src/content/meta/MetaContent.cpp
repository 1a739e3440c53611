/*
 * Ties window builders to the template paths they are made from, and builds the pieces that
 * several screens share. The shared pieces create their objects, then give them to a component on
 * their own root and connect its clicks. One scale factor, taken from the screen's shape, makes
 * content drawn for a tall screen fit a short one.
 */
#include "content/meta/MetaContent.h"

#include "content/kit/Kit.h"
#include "engine/resources/Template.h"
#include "engine/system/Screen.h"
#include "meta/offers/NoviceGiftBtnUI.h"
#include "meta/shop/EconomicUI.h"

namespace yard {

void RegisterMetaContent() {
    RegisterOfferWindows();
    RegisterShopWindows();
    RegisterSkinWindows();
    RegisterTemplate("2048Ball/UI/Prefab/SettingUI", BuildSettingsWindow);
    RegisterTemplate("WheelFortune/UI/Prefab/panel_wheelFortuneUI", BuildWheelWindow);
    RegisterTemplate("WheelFortune/UI/Prefab/panel_wheelFortuneReward", BuildWheelRewardWindow);
}

EconomicUI& CurrencyStrip(SceneObject& parent, kit::Place place) {
    SceneObject& root = kit::Node(parent, "Currencies", place, {420, 64});
    auto& strip = root.Add<EconomicUI>();
    const kit::Pill coins = kit::CurrencyPill(root, "Coins", "Coin", {-108, 0}, 180);
    strip.goldIcon = coins.icon;
    strip.textGold = coins.amount;

    const kit::Pill diamonds = kit::CurrencyPill(root, "Diamonds", "Diamond", {106, 0}, 196);
    strip.textDiamond = diamonds.amount.SetShrinkToFit(20);
    diamonds.amount.GetRect().SetAnchoredPosition({2, 3});
    // The plus is only a look and lets hits through, so that the pill beneath is one button over
    // its whole area.
    kit::IconButtonLook(diamonds.object, "More", "Plus", kit::Secondary, kit::Right(-22, 0), 54)
        .Get<HitArea>()
        ->SetTakesHits(false);
    diamonds.object.Get<Image>()->SetTakesHits(true);
    kit::MakeButton(diamonds.object).onClick.Connect(strip, &EconomicUI::OnClickDiamondBtn);
    return strip;
}

namespace {

constexpr Vec2 kDrawnFor{720, 1280};

}  // namespace

float CanvasHeight() {
    // A screen of 1536 by 2048 pixels gives 720 * 2048 / 1536 = 960 units. The casts keep the
    // fraction that an integer division would drop.
    return kDrawnFor.x * static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
}

float ScreenContentScale() {
    // 960 units give 960 / 1280 = 0.75. The cap keeps taller screens from enlarging the content.
    return std::min(1.0f, CanvasHeight() / kDrawnFor.y);
}

SceneObject& ScreenContent(SceneObject& root, std::string name) {
    if (ScreenContentScale() >= 1) return kit::Node(root, std::move(name));
    // The fixed size comes before the scale: children placed at an edge keep to the 720 by 1280
    // frame, and the frame shrinks as a whole.
    SceneObject& content = kit::Node(root, std::move(name), {}, kDrawnFor);
    content.SetLocalScale(ScreenContentScale());
    return content;
}

SceneObject& GiftButton(SceneObject& parent, kit::Place place) {
    SceneObject& root = kit::Node(parent, "GiftOffer", place, {110, 130});
    auto& entry = root.Add<NoviceGiftBtnUI>();
    // The button starts hidden, while the component sits on the root above it and holds the button
    // in `rootObj`.
    auto& button = kit::Hidden(kit::FeatureButton(root, "Gift", "Gift", "", {0, 10}));
    button.onClick.Connect(entry, &NoviceGiftBtnUI::OnClickBtn);
    kit::Pulse(kit::IconOf(button).Object(), 0.08f);
    entry.rootObj = button.Object();
    SceneObject& clock = kit::Panel(kit::FaceOf(button), "Clock", kit::Bottom(0, 0), {112, 32}, kit::kInk, 16);
    entry.countDownTx = kit::Label(clock, "Time", "", {}, 24, kWhite, 100);
    return root;
}

}  // namespace yard
