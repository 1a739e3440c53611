/*
 * Lays out a dialog with the product's picture, title and price above two buttons. The sheet keeps
 * no state: either button passes its answer to Overlays::Close, which destroys the sheet and
 * leaves the purchase to whoever asked for the overlay.
 */
#include "desktop/StoreSheet.h"

#include "content/kit/Kit.h"
#include "desktop/Overlays.h"
#include "engine/system/Service.h"

namespace yard {
namespace {

std::string_view PictureOf(ProductType type) {
    switch (type) {
        case ProductType::NoAds: return "NoAds";
        case ProductType::Diamond: return "Diamond";
        // Types without a picture of their own share this one.
        default: return "Gift";
    }
}

void CloseOnClick(Button& button, bool isBought) {
    // The answer is captured by value, as the handler runs long after this call has returned.
    button.onClick.Connect(button, [isBought] { Service<Overlays>().Close(isBought); });
}

}  // namespace

void BuildStoreSheet(SceneObject& root, const QKProduct& product, ProductType type) {
    auto& card = kit::Dialog(kit::Node(root, "Sheet"), {660, 500}, kit::Bottom(0, 280));
    kit::Title(card, "TEST STORE");
    auto& goods = kit::Well(card, "Goods", {0, 80}, {560, 180});
    kit::Icon(goods, "Picture", PictureOf(type), kit::Left(100, 0), 136);
    // A product without a title or price still gets its sheet, with that text left empty.
    kit::AlignLeft(kit::Label(goods, "Product", product.Title.value_or(""), kit::Left(196, 36), 42, kit::kInk, 340));
    kit::AlignLeft(kit::Outlined(goods, "Price", product.Price.value_or(""), kit::Left(196, -32), 54, kit::kGold));
    kit::Label(card, "Notice", "Test purchase - no money is charged", {0, -52}, 32, kit::kInk, 560);
    CloseOnClick(kit::Button(card, "StoreCancel", "CANCEL", kit::Quiet, {-140, -148}), false);
    CloseOnClick(kit::Button(card, "StoreBuy", "BUY", kit::Primary, {140, -148}), true);
}

}  // namespace yard
