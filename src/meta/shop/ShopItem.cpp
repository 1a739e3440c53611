/*
 * Fills one section of the shop: keeps a copy of its data, sets the title and passes the offers to
 * a nested panel.
 */
#include "meta/shop/ShopItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yard {

void ShopItem::ItemRefresh(const std::any& value, int) {
    const auto* data = std::any_cast<ShopItemData>(&value);
    if (!data) return;
    _shopItemData = *data;
    const bool isSpecial = _shopItemData.itemType == ShopItemType::Special;
    titleTx->SetText(_shopItemData.title);
    titleIconImg->Object().SetActive(isSpecial);
    const auto& offers = _shopItemData.subShopItemDatas;
    // The section's type picks the cell template, as the two kinds of offer need different parts.
    subShopItemItp->ItpRefreshItem(ItemPanel::Entries(offers.begin(), offers.end()),
                                   isSpecial ? "Common/UI/Prefab/SubShopItem1" : "Common/UI/Prefab/SubShopItem2");
}

}  // namespace yard
