/*
 * Maps lower-cased paths to entries that hold a type, a maker and, once made, the asset. `Require`
 * and `LoadAsync` both go through `Load`, so they share its cached asset. `LoadAsync` and
 * `UnloadUnused` return a request at once and do their work in a later frame.
 */
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/scene/Routine.h"
#include "engine/system/Error.h"
#include "engine/system/Service.h"

namespace yard::Resources {
namespace {

struct Entry {
    std::string path;
    std::type_index type;
    Maker make;
    std::shared_ptr<Asset> asset;

    // The match is exact except for `Asset`: asking for some other base class finds nothing.
    bool Is(std::type_index wanted) const { return wanted == type || wanted == typeid(Asset); }
};

struct Store : Tracked {
    std::multimap<std::string, Entry> entries;
};

std::string KeyOf(std::string_view path) {
    std::string key(path);
    for (char& letter : key) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return key;
}

Entry* FindEntry(std::string_view path, std::type_index type) {
    const auto [first, last] = Service<Store>().entries.equal_range(KeyOf(path));
    // Equal keys keep the order of registration, so a search for `Asset` gets the earliest entry
    // at that path.
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second.Is(type); });
    return found == last ? nullptr : &found->second;
}

std::shared_ptr<ResourceRequest> FinishNextFrame(Maker finish) {
    auto request = std::make_shared<ResourceRequest>();
    CallAfter(Service<Store>(), NextFrame(), [request, finish = std::move(finish)] {
        request->isDone = true;
        request->asset = finish();
    });
    return request;
}

}  // namespace

void Register(std::string_view path, std::type_index type, Maker make) {
    Entry entry{std::string(path), type, std::move(make), nullptr};
    // The replacement starts without an asset, so the next load runs the new maker; holders of the
    // old asset keep it.
    if (Entry* earlier = FindEntry(path, type)) {
        *earlier = std::move(entry);
    } else {
        Service<Store>().entries.emplace(KeyOf(path), std::move(entry));
    }
}

std::shared_ptr<Asset> Load(std::string_view path, std::type_index type) {
    Entry* entry = FindEntry(path, type);
    if (!entry) return nullptr;
    if (!entry->asset) {
        // The maker may register or load other resources, since inserting into a multimap leaves
        // `entry` valid. A null result is not remembered, and the next load tries again.
        entry->asset = entry->make();
        if (entry->asset && entry->asset->name.empty()) {
            // Without a slash, `rfind` gives npos and adding 1 wraps to 0, so the whole path
            // becomes the name.
            entry->asset->name = entry->path.substr(entry->path.rfind('/') + 1);
        }
    }
    return entry->asset;
}

std::shared_ptr<Asset> Require(std::string_view path, std::type_index type) {
    auto asset = Load(path, type);
    if (!asset) throw Error(fmt::format("the resource \"{}\" is missing", path));
    return asset;
}

std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, std::type_index type) {
    // Copied, because the caller's view may be gone by the time this runs.
    return FinishNextFrame([path = std::string(path), type] { return Load(path, type); });
}

std::vector<std::string> Paths(std::string_view folder, std::type_index type) {
    std::string prefix = KeyOf(folder);
    // The slash keeps "ui" from matching "uikit/button".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths;
    const auto& entries = Service<Store>().entries;
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        if (entry->second.Is(type)) paths.push_back(entry->second.path);
    }
    return paths;
}

std::shared_ptr<ResourceRequest> UnloadUnused() {
    return FinishNextFrame([] {
        for (auto& [key, entry] : Service<Store>().entries) {
            // A count of 1 is the store's own reference. An asset still held by one that is
            // dropped later in this pass stays until another call.
            if (entry.asset.use_count() == 1) entry.asset.reset();
        }
        return nullptr;
    });
}

}  // namespace yard::Resources
