/*
 * Turns the map of item ids and counts passed at opening into list entries, one cell per id, and
 * hands them to the panel.
 */
#include "meta/shop/ConfirmRewardUI.h"

#include "core/helpers/OrderedMap.h"
#include "meta/shop/NoviceGiftItem.h"

namespace yard {

void ConfirmRewardUI::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    ItemPanel::Entries items;
    for (const auto& [itemId, count] : param.Get<OrderedMap<int, int>>(0)) {
        items.emplace_back(NoviceGiftItemData{itemId, count});
    }
    itemItp->ItpRefreshItem(items, "Common/UI/Prefab/NoviceGiftItem");
}

}  // namespace yard
