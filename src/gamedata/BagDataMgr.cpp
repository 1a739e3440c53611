/*
 * Holds item counts in a map that `Init` fills from stored JSON text and `_Save` writes back
 * whole. An unknown item counts as 0.
 */
#include "gamedata/BagDataMgr.h"

#include "core/events/GameEventMgr.h"
#include "core/helpers/Saturate.h"
#include "core/io/Serialization.h"
#include "core/io/StoredText.h"
#include "engine/system/Error.h"
#include "engine/system/Prefs.h"

namespace yard {

void BagDataMgr::Init() {
    ReadStoredText(BagData, "fail to read bag data from local ", [this](const std::string& text) {
        m_dicBagDatas = FromJsonText<Serialization<int, int>>(text, MissingField::Fail).ToDictionary();
    });
}

void BagDataMgr::AddItem(int id, int cnt, bool isSave) {
    // The new count is in place before the event, so listeners already see it.
    m_dicBagDatas[id] = Saturate::Add(GetItemCnt(id), cnt);
    // A listener that fails must not cost the player what was paid for.
    if (id == DIAMOND_ITEM_ID) Guarded([] { GameEventMgr::instance().FireEvent(GameEventType::AddDiamond); });
    // With `isSave` false the change stays in memory until some later save; `AddItems` uses this
    // to write once.
    if (isSave) _Save();
}

void BagDataMgr::AddItems(const OrderedMap<int, int>& items) {
    for (const auto& [id, count] : items) AddItem(id, count, false);
    _Save();
}

void BagDataMgr::RemoveItem(int id, int cnt) {
    // Removing 5 from 3 leaves 0, and an item never held gets no entry.
    if (int* count = m_dicBagDatas.Find(id)) *count = std::max(Saturate::Subtract(*count, cnt), 0);
    _Save();
}

int BagDataMgr::GetItemCnt(int id) const {
    const int* count = m_dicBagDatas.Find(id);
    return count ? *count : 0;
}

void BagDataMgr::_Save() const {
    Prefs::SetString(BagData, ToJsonText(Serialization<int, int>(m_dicBagDatas)));
}

}  // namespace yard
