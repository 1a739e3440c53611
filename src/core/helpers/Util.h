// Shared helpers: vectors from text, number and time texts, placement, activity and component search.
#pragma once

#include <algorithm>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/system/Error.h"

namespace yard {
class Button;
}

namespace yard::Util {

// The units of the large-number texts.
inline constexpr int _K = 1'000;
inline constexpr int _M = 1'000'000;
inline constexpr int _B = 1'000'000'000;

// Numbers joined by commas. A wrong number of parts gives the zero vector, an unreadable part 0.
Vec2 ParseVector2(std::string_view str);
Vec3 ParseVector3(std::string_view str);
Vec4 ParseVector4(std::string_view str);
std::vector<Vec3> ParseVectorList(const nlohmann::ordered_json& tab);

/// "a/b/worker_01(Clone).bin" gives "worker".
std::string SplitPrefix(std::string_view fullPath);
/// "999", "1.2K", "2.5M", "1.0B".
std::string ConverteInt2LargeNumString(int num);
/// "05s", "01:05", "01:02:05"; whole days are dropped.
std::string GetTimeString(int second);

/// `threshold` is compared with the squared horizontal distance.
bool NearXZ(Vec3 p1, Vec3 p2, float threshold);
float SqrDistance(Vec3 a, Vec3 b);
Vec3 GetRefPoint(Vec3 pos, const SceneObject& refRoot);
Vec3 GetRefEuler(Vec3 euler, const SceneObject& refRoot);
void SetNormalize(SceneObject& tran);
void SetPos_Euler_Scale(SceneObject& tran, Vec3 pos, Vec3 euler, Vec3 scale);
void CopyTrans(SceneObject& tran, const SceneObject& beTran);
/// Moves the parent to where the child is, and zeroes the child's local position and angles.
void ReplaceTranParentAndChild(Ref<SceneObject> tParent, Ref<SceneObject> tChild);

void SetLayer(SceneObject& go, int layer, bool recursive);
void SetTag(Ref<SceneObject> go, std::string_view tag, bool recursive);
/// The path without the name of its root.
std::string GetGameObjectPath(const SceneObject& go);
/// Leaves an absent object alone, and one whose state in the scene is as asked already.
void SetActiveEx(Ref<SceneObject> go, bool active);
void SetActive(Ref<SceneObject> go, bool active);
bool GetActive(Ref<SceneObject> go);
/// Locks the button and greys its images, or undoes both.
void SetButtonActive(Button& btn, bool active);

/// The `T` of the object at `path` below `t` or, with `recursive`, below any descendant.
template <class T>
T* FindCompnent(const SceneObject& t, std::string_view path, bool recursive = false) {
    if (const SceneObject* found = t.Find(path)) return found->Get<T>();
    if (!recursive) return nullptr;
    for (const SceneObject* child : t.Children()) {
        if (T* found = FindCompnent<T>(*child, path, true)) return found;
    }
    return nullptr;
}

/// The object at `path` below `t`, or its `T`; throws an `Error` naming the path when that is missing.
template <class T = SceneObject>
T& Require(const SceneObject& t, std::string_view path) {
    T* found = nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
        found = t.Find(path);
    } else {
        found = FindCompnent<T>(t, path);
    }
    if (!found) throw Error(t.Path() + " has no " + TypeName(typeid(T)) + " at " + std::string(path));
    return *found;
}

/// Never below 0.
template <class Map>
int GetMaxID(const Map& data) {
    int largest = 0;
    for (const auto& entry : data) largest = std::max(largest, entry.first);
    return largest;
}

/// 0 for an empty map.
template <class Map>
int GetMinID(const Map& data) {
    int smallest = data.empty() ? 0 : data.begin()->first;
    for (const auto& entry : data) smallest = std::min(smallest, entry.first);
    return smallest;
}

/// Appends the keys, then sorts the whole list.
template <class Map, class Less>
void DictionaryKeysToList(const Map& data, std::vector<typename Map::key_type>& l, Less com) {
    for (const auto& entry : data) l.push_back(entry.first);
    std::ranges::sort(l, com);
}

}  // namespace yard::Util
