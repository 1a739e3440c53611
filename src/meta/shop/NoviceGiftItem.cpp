/*
 * Fills a cell with an item's picture and count; `Show` writes the two, and the list's refresh
 * adds scale and text position by item type.
 */
#include "meta/shop/NoviceGiftItem.h"

#include <fmt/format.h>

#include "core/ui/UIResourcesManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

/// Items whose picture is a whole heap, and is shown larger.
constexpr int kPackItemType = 3;

}  // namespace

SpritePtr ItemSprite(int itemId) {
    const ItemConfig& item = ItemConfigManager::instance().Require(itemId);
    return UIResourcesManager::instance().LoadSprite(item.icon, item.atlas);
}

void NoviceGiftItem::Show(NoviceGiftItemData data) {
    iconImg->SetSprite(ItemSprite(data.itemId));
    countTx->SetText(fmt::format("X{0}", data.count));
}

void NoviceGiftItem::ItemRefresh(const std::any& value, int) {
    // The pointer form of `any_cast` gives null for another type, so such an entry leaves the cell
    // as it was.
    const auto* data = std::any_cast<NoviceGiftItemData>(&value);
    if (!data) return;
    Show(*data);
    const bool isPack = ItemConfigManager::instance().Require(data->itemId).itemType == kPackItemType;
    iconImg->Object().SetLocalScale(isPack ? 1.5f : 0.8f);
    // Set for both kinds, since `ObjEnable` resets only the cell's scale: a pack's -30 would stay
    // for the next item.
    countTx->GetRect().SetAnchoredPosition({0, isPack ? -30 : -10});
}

}  // namespace yard
