#include "meta/shop/ShopItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yard {

void ShopItem::ItemRefresh(const std::any& value, int) {
    const auto* data = std::any_cast<ShopItemData>(&value);
    if (!data) return;
    const bool isSpecial = data->itemType == ShopItemType::Special;
    titleTx->SetText(data->title);
    titleIconImg->Object().SetActive(isSpecial);
    subShopItemItp->ItpRefreshItem(ItemPanel::Entries(data->subShopItemDatas.begin(), data->subShopItemDatas.end()),
                                   isSpecial ? "Common/UI/Prefab/SubShopItem1" : "Common/UI/Prefab/SubShopItem2");
}

}  // namespace yard
