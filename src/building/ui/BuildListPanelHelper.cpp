/*
 * Turns a tap on a building's entry into a scene change event, and reuses the entries' records
 * through a pool shared by all callers. It also maps a colour index to a title sprite name.
 */
#include "building/ui/BuildListPanelHelper.h"

#include "building/BuildingManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/pools/StackObjPool.h"
#include "engine/system/Service.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

constexpr std::size_t kPooledItems = 10;

struct ItemPool {
    StackObjPool<BuildingItem> pool{kPooledItems};
};

}  // namespace

void BuildingItem::OnClick() const {
    // The row is null once the record has been reset, so a late tap does nothing.
    if (!cfg || !BuildingManager::instance().IsBuildingFinishOrUnderConstruction(cfg->id)) return;
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_ChangeBuildingScene, cfg->id);
}

void BuildingItem::reset() {
    go = nullptr;
    rectTransform = nullptr;
    cfg = nullptr;
    icon = nullptr;
    btn = nullptr;
}

namespace BuildListPanelHelper {

bool GetWorldSpriteNameViaColorIdx(int idx, std::string_view& title) {
    // Index 3 is the last known one; 4 or -1 falls back to entry 0 and returns false.
    const bool isKnown = idx >= 0 && idx < std::ssize(worldTitleColors);
    title = worldTitleColors[isKnown ? idx : 0];
    return isKnown;
}

std::unique_ptr<BuildingItem> AllocBuildingItem() {
    std::unique_ptr<BuildingItem> item = Service<ItemPool>().pool.alloc();
    // An empty pool yields null, and then a new record is made, so callers always get one.
    return item ? std::move(item) : std::make_unique<BuildingItem>();
}

void RecycleBuildingItem(std::unique_ptr<BuildingItem> item) {
    Service<ItemPool>().pool.recycle(std::move(item));
}

}  // namespace BuildListPanelHelper

}  // namespace yard
