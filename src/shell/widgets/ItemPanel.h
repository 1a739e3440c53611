// Fills the content of a scroll view with one pooled cell for each entry: all at once, a page at a time, or by
// recycling a fixed number of cells from one end to the other.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class ObjectCache;
class ScrollView;

/// Implemented by the `ObjectCache` on a cell's template.
class IPanelItem {
public:
    virtual void OnSelectItem() = 0;
    virtual void ItemRefresh(const std::any& value, int index) = 0;

protected:
    ~IPanelItem() = default;
};

class ItemPanel : public Component {
public:
    using Entries = std::vector<std::any>;
    /// Shared with the caller, who may add to it between pages.
    using SharedEntries = std::shared_ptr<Entries>;
    using Callback = std::function<void()>;

    /// `overMethod` and the selection follow at the end of the frame, when the cells have been laid out.
    void ItpRefreshItem(const Entries& entries, const std::string& loadPrefabKey, Callback overMethod = {},
                        int selectIdx = -1);
    void ItpAddRefreshItem(SharedEntries entries, std::string loadPrefabKey, const Callback& overMethod = {});
    void ItpLoopRefreshItem(SharedEntries entries, std::string loadPrefabKey, const Callback& overMethod = {});
    /// Drops the first cell and adds one at the end.
    void AddItemToBottom(const std::any& itemData, const std::string& loadPrefabKey);
    /// Also empties the caller's list.
    void itmClean();
    static TemplatePtr GetSignleAsset(std::string_view bundleName);

    Ref<ScrollView> itpScr;
    bool IsPage = false;
    bool IsLoop = false;
    int pageCount = 5;
    float cellValue = 80;
    int callMaxTime = 10;
    std::vector<Ref<ObjectCache>> itemList;
    /// Told, at most every `callMaxTime` seconds, when a paged view is scrolled to its end.
    Callback toBottomCallback;

private:
    void OnWake() override;
    void _Clear();
    void _BeginPaging(SharedEntries entries, std::string loadPrefabKey);
    int _EntryCount() const { return itemDatas ? static_cast<int>(itemDatas->size()) : 0; }
    int _FirstPageSize() const { return IsPage ? std::min(pageCount, _EntryCount()) : _EntryCount(); }
    Routine _FinishAfterLayout(int count, Callback overMethod, int selectIdx);
    const std::string& _itpLoadRes(const std::string& key);
    void _AddCell(const std::string& key, const std::any& entry, int index, Vec3 position, bool isFirst = false);
    void _DropCell(std::size_t place);
    Vec3 _LoopPosition(int row) const { return {0, -cellValue * static_cast<float>(row), 1}; }
    void _AddPage(int count);
    void _ShowAtBottom();
    void _ShowAtTop();
    void _FitLoopContent();
    bool _TakesScrolling() const { return _isInit && itemDatas && _EntryCount() >= pageCount; }
    void scrollValueChanged();
    void scrollValueChangedLoop();
    bool IsToTop() const;
    bool IsToBottom() const;

    bool _isInit = false;
    SharedEntries itemDatas;
    int curLastIdx = -1;
    TemplatePtr preloadItemObj;
    std::string curPrefabPath;
    std::string m_pagingKey;
    float callBottomCallbackTime = 0;
    TaskHandle m_finishing;
};

}  // namespace yard
