/*
 * Turns a list of entries into pooled cells in three ways. The plain fill makes all cells and
 * finishes in a routine; the paged fill adds a page when scrolling reaches the end; the looping
 * fill moves cells row by row. Each fill starts with `_Clear`, and `_isInit` keeps scroll events
 * out until it is done. The paging arithmetic rests on `curLastIdx`, the index of the last entry
 * shown.
 */
#include "shell/widgets/ItemPanel.h"

#include <fmt/format.h>

#include "core/scenepools/ObjectCachePool.h"
#include "engine/resources/Resources.h"
#include "engine/system/Error.h"
#include "engine/system/Time.h"
#include "engine/ui/controls/ScrollView.h"

namespace yard {
namespace {

constexpr std::string_view itemSlotName = "item&";

IPanelItem& ItemOf(ObjectCache& cell) {
    auto* item = cell.Object().Get<IPanelItem>();
    if (!item) throw Error(cell.objKey + " is no list cell");
    return *item;
}

}  // namespace

void ItemPanel::OnWake() {
    if (!IsPage) return;
    if (!itpScr) itpScr = Object().Parent()->GetOrAdd<ScrollView>();
    itpScr->SetContent(Object().GetOrAdd<UIRect>());
    // `IsLoop` is read at each event, so it may still change after waking; `IsPage` has to be set
    // before.
    itpScr->onValueChanged.Connect(*this, [this](float) { IsLoop ? scrollValueChangedLoop() : scrollValueChanged(); });
}

void ItemPanel::_Clear() {
    // A fill replaced before the end of its frame must not call back or select among the cells of
    // the next one.
    m_finishing.Cancel();
    _isInit = false;
    curLastIdx = -1;
    while (!itemList.empty()) _DropCell(0);
}

void ItemPanel::itmClean() {
    if (itemDatas) itemDatas->clear();
    _Clear();
    preloadItemObj.reset();
}

void ItemPanel::_AddCell(const std::string& key, const std::any& entry, int index, Vec3 position, bool isFirst) {
    auto* cell = ObjectCachePool::instance().OcpNew<ObjectCache>(key, Object(), position);
    if (!cell) return;
    cell->Object().SetName(fmt::format("{}{}", itemSlotName, index));
    cell->Object().SetActive(true);
    // The sibling order has to follow `itemList`, where the cell goes in front too.
    if (isFirst) cell->Object().SetSiblingIndex(0);
    itemList.insert(isFirst ? itemList.begin() : itemList.end(), cell);
    ItemOf(*cell).ItemRefresh(entry, index);
}

void ItemPanel::_DropCell(std::size_t place) {
    ObjectCachePool::instance().OcpStore(itemList.at(place));
    itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(place));
}

void ItemPanel::ItpRefreshItem(const Entries& entries, const std::string& loadPrefabKey, Callback overMethod,
                               int selectIdx) {
    _Clear();
    int count = 0;
    for (const std::any& entry : entries) _AddCell(loadPrefabKey, entry, count++, Vec3(0));
    if (Object().IsActiveInScene())
        m_finishing = StartRoutine(_FinishAfterLayout(count, std::move(overMethod), selectIdx));
}

Routine ItemPanel::_FinishAfterLayout(int count, Callback overMethod, int selectIdx) {
    co_yield EndOfFrame();
    // `_Clear` left -1, so three entries make this 2.
    curLastIdx += count;
    if (overMethod) overMethod();
    _isInit = true;
    if (selectIdx >= 0 && selectIdx < std::ssize(itemList)) ItemOf(*itemList[selectIdx]).OnSelectItem();
}

TemplatePtr ItemPanel::GetSignleAsset(std::string_view bundleName) {
    // Just the part before the first slash counts: "shop/cell" gives "UI_shop", and a key without
    // a slash is used whole.
    return Resources::Require<Template>(fmt::format("UI_{}", bundleName.substr(0, bundleName.find('/'))));
}

// Answers the key under which the pool keeps cells of that template.
const std::string& ItemPanel::_itpLoadRes(const std::string& key) {
    if (!preloadItemObj || curPrefabPath != key) {
        preloadItemObj = GetSignleAsset(key);
        curPrefabPath = key;
    }
    return preloadItemObj->name;
}

void ItemPanel::_BeginPaging(SharedEntries entries, std::string loadPrefabKey) {
    _Clear();
    itemDatas = std::move(entries);
    m_pagingKey = std::move(loadPrefabKey);
}

void ItemPanel::ItpAddRefreshItem(SharedEntries entries, std::string loadPrefabKey, const Callback& overMethod) {
    _BeginPaging(std::move(entries), std::move(loadPrefabKey));
    callBottomCallbackTime = 0;
    _AddPage(_FirstPageSize());
    if (overMethod) overMethod();
    _isInit = true;
}

void ItemPanel::_AddPage(int count) {
    for (int i = 0; i < count; ++i) {
        ++curLastIdx;
        _AddCell(_itpLoadRes(m_pagingKey), itemDatas->at(curLastIdx), curLastIdx, Vec3(0));
    }
}

void ItemPanel::scrollValueChanged() {
    if (!_TakesScrolling() || !IsToBottom()) return;
    // With pages of 5 and 12 entries, the first page ends at index 4; the next adds min(5, 7) = 5,
    // the one after min(5, 2) = 2, then 0. Entries the caller has appended since are counted in.
    _AddPage(std::min(pageCount, _EntryCount() - curLastIdx - 1));
    if (toBottomCallback && Time::RealNow() - callBottomCallbackTime >= static_cast<float>(callMaxTime)) {
        callBottomCallbackTime = Time::RealNow();
        toBottomCallback();
    }
}

void ItemPanel::ItpLoopRefreshItem(SharedEntries entries, std::string loadPrefabKey, const Callback& overMethod) {
    _BeginPaging(std::move(entries), std::move(loadPrefabKey));
    for (int i = _FirstPageSize(); i > 0; --i) _ShowAtBottom();
    if (overMethod) overMethod();
    _FitLoopContent();
    _isInit = true;
}

void ItemPanel::_ShowAtBottom() {
    ++curLastIdx;
    _AddCell(_itpLoadRes(m_pagingKey), itemDatas->at(curLastIdx), curLastIdx, _LoopPosition(curLastIdx));
    // One in, one out past a full page: with pages of 5, adding index 5 drops index 0.
    if (std::ssize(itemList) > pageCount) _DropCell(0);
}

void ItemPanel::_ShowAtTop() {
    // The old last index is used before it is lowered: with 5 to 9 shown, 9 - 5 gives 4, and
    // dropping 9 leaves 4 to 8. The caller checks that the result is not negative.
    const int index = curLastIdx-- - pageCount;
    _AddCell(_itpLoadRes(m_pagingKey), itemDatas->at(index), index, _LoopPosition(index), true);
    _DropCell(itemList.size() - 1);
}

void ItemPanel::_FitLoopContent() {
    UIRect& content = Object().GetOrAdd<UIRect>();
    // The content ends with the last row shown, not with the whole list: index 4 and cells of 80
    // give 400, and it grows as rows come in.
    content.SetSizeDelta({content.SizeDelta().x, cellValue * static_cast<float>(curLastIdx + 1)});
}

void ItemPanel::scrollValueChangedLoop() {
    if (!_TakesScrolling()) return;
    if (IsToBottom() && curLastIdx + 1 < _EntryCount()) _ShowAtBottom();
    if (IsToTop() && curLastIdx >= pageCount) _ShowAtTop();
    _FitLoopContent();
}

void ItemPanel::AddItemToBottom(const std::any& itemData, const std::string& loadPrefabKey) {
    if (!itemList.empty()) _DropCell(0);
    // The row is counted after the drop: five cells leave four, so the new one goes to row 4, at y
    // -320.
    _AddCell(_itpLoadRes(loadPrefabKey), itemData, ++curLastIdx, _LoopPosition(static_cast<int>(itemList.size())));
}

bool ItemPanel::IsToBottom() const {
    return itpScr->IsVertical() ? itpScr->NormalizedPosition() <= 0 : itpScr->NormalizedPosition() >= 1;
}

bool ItemPanel::IsToTop() const {
    const Vec2 content = itpScr->Content().AnchoredPosition();
    const Vec2 view = itpScr->GetRect().SizeDelta();
    const float lastCell = cellValue * static_cast<float>(curLastIdx);
    // In a vertical view 400 high, with cells of 80 and index 9 last, this holds once the
    // content's y is under 720 - 480 = 240.
    return itpScr->IsVertical() ? content.y - lastCell < -view.y - cellValue
                                : lastCell - content.x < view.x + cellValue;
}

}  // namespace yard
