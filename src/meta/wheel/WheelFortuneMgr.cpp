/*
 * Places items in the wheel's slots, draws the winning slot by weight and works out what a slot
 * pays. RefreshWheelFortune writes the map from placeId to item id, and the queries about a slot's
 * content read that map, so they find nothing until it has run. Group items and winning slots go
 * through the same weighted draw. Coin prizes are counted in a unit that comes from the saved
 * upgrade levels.
 */
#include "meta/wheel/WheelFortuneMgr.h"

#include <algorithm>
#include <ranges>

#include "building/save/BuildingSaveDataGetter.h"
#include "core/helpers/Saturate.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

template <class T>
using Weighted = std::vector<std::pair<T, int>>;

// Walks the running sum of the shares until it reaches the random number. Weights 1 and 3 give the
// limits 0.25 and 1, so 0.5 picks the second. An empty list gives no result, and neither do
// weights that are all zero, because their shares are NaN and no comparison with NaN holds.
template <class T>
std::optional<T> Draw(const Weighted<T>& candidates) {
    if (candidates.empty()) return std::nullopt;
    float sum = 0;
    for (const auto& candidate : candidates) sum += static_cast<float>(candidate.second);
    const float r = Random::Float();
    // The head start lets the last candidate reach 1 in spite of rounding.
    float acc = 0.000001f;
    for (const auto& [candidate, weight] : candidates) {
        acc += static_cast<float>(weight) / sum;
        if (r <= acc) return candidate;
    }
    return std::nullopt;
}

const WheelfortuneitemConfig* ItemRow(int id) {
    return WheelfortuneitemConfigManager::instance().GetConfig(id);
}

/// The top level has no next one to pay for, so the price of reaching it counts.
template <class Table>
int PriceAt(int level) {
    const Table& table = Table::instance();
    // With a last level of 30, levels 29 and 30 both return the price in row 29. If there is no
    // row before the last level, its own row is used.
    const bool isTop = table.IsLastLevel(level) && table.GetConfig(level - 1);
    return table.Require(isTop ? level - 1 : level).gold;
}

}  // namespace

std::vector<const WheelfortuneConfig*> WheelFortuneMgr::GetWheelFortuneCfgs() {
    std::vector<const WheelfortuneConfig*> slots;
    for (const WheelfortuneConfig& slot : WheelfortuneConfigManager::instance().Rows()) slots.push_back(&slot);
    return slots;
}

void WheelFortuneMgr::RefreshWheelFortune() {
    // Emptied first, because _DrawFromGroup leaves out whatever the map already holds, and ids
    // from the previous filling would count as taken.
    dict_wheelFortuneItemId.clear();
    for (const WheelfortuneConfig* slot : GetWheelFortuneCfgs()) {
        const WheelfortuneitemConfig* item = ItemRow(slot->wheelfortuneItemId);
        if (!item) {
            Log::Info("itemConfig is null !!! {}", slot->wheelfortuneItemId);
        } else if (const auto placed = item->itemType == Item::DropGroup ? _DrawFromGroup(*item) : item->id) {
            // A group with nothing left to draw gives no id; its slot then gets no entry and
            // counts as unfilled.
            dict_wheelFortuneItemId[slot->placeId] = *placed;
        }
    }
}

std::optional<int> WheelFortuneMgr::_DrawFromGroup(const WheelfortuneitemConfig& group) const {
    Weighted<int> candidates;
    // Ids and weights are paired by position, and the longer list's surplus is ignored.
    for (std::size_t i = 0; i < std::min(group.dropIds.size(), group.dropIdWs.size()); ++i) {
        // Sees the slots placed so far in this refresh, so the result depends on the table's
        // order.
        const bool isOnWheel = std::ranges::count(std::views::values(dict_wheelFortuneItemId), group.dropIds[i]) > 0;
        if (!isOnWheel) candidates.emplace_back(group.dropIds[i], group.dropIdWs[i]);
    }
    return Draw(candidates);
}

bool WheelFortuneMgr::IsFilled(const WheelfortuneConfig& cfg) const {
    const auto placed = dict_wheelFortuneItemId.find(cfg.placeId);
    // The row is looked up as well, because an id drawn from a group is placed without a check
    // that it has one.
    return placed != dict_wheelFortuneItemId.end() && ItemRow(placed->second);
}

const WheelfortuneConfig* WheelFortuneMgr::GetWheelFortuneCfg_OneTime(bool isExistMultipleTimesReward) const {
    const WheelfortuneConfig* firstFilled = nullptr;
    Weighted<const WheelfortuneConfig*> candidates;
    for (const WheelfortuneConfig* slot : GetWheelFortuneCfgs()) {
        if (!IsFilled(*slot)) continue;
        // Noted before multipliers are skipped, so that a wheel with nothing but multipliers still
        // yields a slot when the draw comes back empty.
        if (!firstFilled) firstFilled = slot;
        if (isExistMultipleTimesReward && GetWheelfortuneitem(slot)->itemType == Item::MultipleTimesTicket) continue;
        candidates.emplace_back(slot, slot->randomWeightOneTime);
    }
    return Draw(candidates).value_or(firstFilled);
}

const WheelfortuneitemConfig* WheelFortuneMgr::GetWheelfortuneitem(const WheelfortuneConfig* cfg) const {
    if (!cfg) {
        Log::Error("cfg is null!!!");
    } else if (!dict_wheelFortuneItemId.contains(cfg->placeId)) {
        Log::Error("cfg {0} is not exist !!!", cfg->placeId);
    } else {
        return ItemRow(dict_wheelFortuneItemId.at(cfg->placeId));
    }
    return nullptr;
}

// Empty only when there is no slot. An unfilled slot, or one whose item has no row, gives a
// default ComItem instead, so callers that need a real prize check the slot first.
std::optional<Item::ComItem> WheelFortuneMgr::GetComItem(const WheelfortuneConfig* cfg, int goldNum) const {
    if (!cfg) return std::nullopt;
    if (!dict_wheelFortuneItemId.contains(cfg->placeId)) return Item::ComItem{};
    const WheelfortuneitemConfig* item = GetWheelfortuneitem(cfg);
    if (!item) {
        Log::Error("itemCfg id {0} is null !!! ", cfg->placeId);
        return Item::ComItem{};
    }
    // For gold, itemCount is a number of units: 3 with a goldNum of 200 pays 600. Other items are
    // multiplied by 1, and no prize falls below 1.
    const bool isGold = item->itemType == Item::Currency && item->itemID == Item::ItemCurrency::Gold;
    return Item::ComItem{item->itemType, item->itemID,
                         std::max(1, Saturate::Multiply(item->itemCount, isGold ? goldNum : 1))};
}

int WheelFortuneMgr::GetLvGoldNum() {
    const BuildingSaveData& save = BuildingRecord();
    // The first operand is 64 bits wide, which makes the whole sum so; three large prices cannot
    // overflow before the result is clamped to int.
    return Saturate::ToInt(std::int64_t{PriceAt<Worker_attrlvConfigManager>(save.workerAttrLv)} +
                           PriceAt<Worker_countlvConfigManager>(save.workerCntLv) +
                           PriceAt<Gold_earninglvConfigManager>(save.goldEarningLv));
}

}  // namespace yard
