// Entries under rising ids, safe to change while they are walked. Allocates nothing once it has grown.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/access/IDAllocer.h"

namespace yard {

template <class Id, class T>
class IdList {
public:
    /// Ids start at 1 and are never reused.
    Id Add(T value) { return m_entries.emplace_back(m_ids.AllocID(), std::move(value)).first; }

    /// Good until the list changes.
    T* Find(Id id) {
        const auto entry = _From(id);
        return entry != m_entries.end() && entry->first == id ? &entry->second : nullptr;
    }

    void Remove(Id id) {
        if (Find(id)) m_entries.erase(_From(id));
    }

    void Clear() { m_entries.clear(); }
    std::size_t Count() const { return m_entries.size(); }

    /// Calls `visit(id, entry)`; it meets no entry twice, none that it removed and none that it added.
    template <class Visit>
    void ForEachNewestFirst(Visit visit) {
        for (auto next = m_entries.end(); next != m_entries.begin();) {
            auto& [entryId, entry] = *std::prev(next);
            const Id id = entryId;
            visit(id, entry);
            next = _From(id);
        }
    }

private:
    using Entry = std::pair<Id, T>;
    auto _From(Id id) { return std::ranges::lower_bound(m_entries, id, {}, &Entry::first); }

    CountingIDAllocer<Id> m_ids{1};
    std::vector<Entry> m_entries;
};

}  // namespace yard
