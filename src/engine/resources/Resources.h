// The resource store: assets by type and by path, in any letter case, each made once on first use.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/resources/Asset.h"

namespace yard {

/// An asynchronous load; it finishes in a later frame, with no asset when the path has none.
struct ResourceRequest {
    bool isDone = false;
    std::shared_ptr<Asset> asset;
};

namespace Resources {

using Maker = std::function<std::shared_ptr<Asset>()>;

/// Registering the same path and type again replaces the earlier entry.
void Register(std::string_view path, std::type_index type, Maker make);
/// Null, in silence, when the store has no such asset. The type `Asset` matches any.
std::shared_ptr<Asset> Load(std::string_view path, std::type_index type);
/// Throws an `Error` naming the path where `Load` answers null.
std::shared_ptr<Asset> Require(std::string_view path, std::type_index type);
std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, std::type_index type);
/// The paths of that type in `folder` and below, as registered, sorted. An empty folder means all.
std::vector<std::string> Paths(std::string_view folder, std::type_index type);
/// Forgets the assets that nothing else holds; they are made again when next asked for.
std::shared_ptr<ResourceRequest> UnloadUnused();

template <class T>
void Register(std::string_view path, std::function<std::shared_ptr<T>()> make) {
    Register(path, typeid(T), std::move(make));
}

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, typeid(T)));
}

template <class T>
std::shared_ptr<T> Require(std::string_view path) {
    return std::static_pointer_cast<T>(Require(path, typeid(T)));
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : Paths(folder, typeid(T))) assets.push_back(Load<T>(path));
    return assets;
}

/// The asset at `path`, registered first if this is its first use: how content shares a mesh or a material.
template <class T, class Make>
std::shared_ptr<T> Shared(std::string_view path, Make make) {
    if (auto asset = Load<T>(path)) return asset;
    Register<T>(path, std::move(make));
    return Load<T>(path);
}

}  // namespace Resources
}  // namespace yard
