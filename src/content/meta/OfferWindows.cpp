/*
 * Builds the dialogs for the starter gift, for removing ads and for the question before a reward
 * video. Each builder adds the window's component to the root first, then lays out a card and
 * hands the component the texts, icons and buttons it works with. The gift window's clicks are
 * connected here; the other two windows only receive their buttons.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaContent.h"
#include "engine/resources/Template.h"
#include "meta/offers/AdTipUI.h"
#include "meta/offers/NoviceGiftUI.h"
#include "meta/offers/RemoveAdsUI.h"
#include "meta/shop/NoviceGiftItem.h"
#include "shell/effects/SetLightTexMaterial.h"

namespace yard {
namespace {

// Four cells of 130 with gaps of 8 take 4 * 130 + 3 * 8 = 544 of the well's 568 units, so a fifth
// would not fit.
constexpr int kGiftCells = 4;

void BuildGiftWindow(SceneObject& root) {
    auto& window = root.Add<NoviceGiftUI>(WindowType::Top);
    SceneObject& card = kit::Dialog(root, {640, 860});
    kit::Sunburst(card, {0, 220}, 440, kit::kGold);
    kit::Title(card, "STARTER GIFT");
    kit::CloseButton(card, "GiftClose").onClick.Connect(window, &NoviceGiftUI::CloseBtn);
    kit::Bob(kit::Icon(card, "Present", "Gift", {0, 225}, 230).Object()).Add<SetLightTexMaterial>().upScale = 0.4f;

    SceneObject& row = kit::Row(kit::Well(card, "Contents", {0, -10}, {568, 190}), "Items", {}, 8);
    for (int i = 0; i < kGiftCells; ++i) {
        // Cells are appended as they are built, so an index in the list is also the position in
        // the row.
        window.noviceGiftItems.push_back(ItemCell(kit::Card(row, "Item", {}, {130, 166}), 96));
    }

    // The radius of 29 is half the height, which makes the ends fully round. The icon is taller
    // than the panel and sits over its left end, so the text moves 20 to the right.
    SceneObject& clock = kit::Panel(card, "Clock", {14, -162}, {250, 58}, kit::kInk, 29);
    kit::Icon(clock, "Icon", "Clock", kit::Left(8, 3), 76);
    window.countDownTx = kit::Label(clock, "Time", "", {20, 0}, 38, kWhite, 190);

    auto& buy = kit::Button(card, "GiftBuy", "", kit::Primary, kit::Bottom(0, 128), {340, 128});
    buy.onClick.Connect(window, &NoviceGiftUI::OnClickPurchase);
    kit::Pulse(kit::FaceOf(buy), 0.03f);
    // The price hangs on the face, not on the button's own object, so that it pulses together with
    // the face.
    window.purchaseTx = kit::Outlined(kit::FaceOf(buy), "Price", "", {0, 8}, 42, kWhite, kit::Primary.textOutline)
                            .SetLineSpacing(0.85f)
                            .SetShrinkToFit(std::nullopt);
}

void BuildRemoveAdsWindow(SceneObject& root) {
    auto& window = root.Add<RemoveAdsUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {600, 760});
    kit::Sunburst(card, {0, 170}, 420, kit::kGold);
    kit::Title(card, "NO ADS");
    window.m_btnExit = kit::CloseButton(card, "OfferClose");
    kit::Bob(kit::Icon(card, "Emblem", "NoAds", {0, 175}, 220).Object());
    kit::Label(card, "Promise", "Play without interruptions!", {0, -10}, 42, kit::kInk, 520);
    kit::Paragraph(card, "Details", "Videos that earn you a reward stay, and are always your choice.", {0, -100},
                   {480, 100}, 30)
        .SetColor(kit::kSoftInk);
    window.m_btnBuy = kit::Button(card, "OfferBuy", "REMOVE ADS", kit::Primary, kit::Bottom(0, 122), {380, 108});
}

void BuildVideoPrompt(SceneObject& root) {
    auto& window = root.Add<AdTipUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {600, 620});
    kit::Sunburst(card, {0, 110}, 360, kit::kGold);
    kit::Title(card, "GET MORE");
    SceneObject& stage = kit::Node(card, "Prop", {0, 110});
    // The scale sits on the parent, so it multiplies whatever size the icon has: 96 units show as
    // about 182.
    stage.SetLocalScale(1.9f);
    window.m_imgIcon = kit::Icon(stage, "Icon", "Video", {}, 96);
    kit::Label(card, "Question", "Watch a video to get more?", {0, -70}, 40, kit::kInk, 520);
    // The two buttons differ in width, so their centres are uneven: this one spans -253 to -63 and
    // the next -46 to 254, which leaves a gap of 17 and nearly equal margins.
    window.m_btnCancel = kit::Button(card, "Cancel", "NO", kit::Quiet, kit::Bottom(-158, 112), {190, 96});
    window.m_btnConfirm = kit::VideoButton(card, "Confirm", "WATCH", kit::Bottom(104, 112), {300, 96});
}

}  // namespace

void RegisterOfferWindows() {
    RegisterTemplate("Common/UI/Prefab/NoviceGiftUI", BuildGiftWindow);
    RegisterTemplate("Common/UI/Prefab/RemoveAdsUI", BuildRemoveAdsWindow);
    RegisterTemplate("Common/UI/Prefab/AdTipUI", BuildVideoPrompt);
}

}  // namespace yard
