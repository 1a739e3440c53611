// One section of the shop: a title and its offers.
#pragma once

#include <string>

#include "meta/shop/SubShopItem.h"

namespace yard {

struct ShopItemData {
    ShopItemType itemType = ShopItemType::Special;
    std::string title;
    std::vector<SubShopItemData> subShopItemDatas;
};

class ShopItem : public PooledCell {
public:
    void ItemRefresh(const std::any& value, int index) override;

    Wired<Text> titleTx;
    Wired<Image> titleIconImg;
    Wired<ItemPanel> subShopItemItp;

private:
    ShopItemData _shopItemData;
};

}  // namespace yard
