/*
 * Turns text and numbers into vectors and short display texts, and places, tags, switches and
 * greys scene objects. The three vector parsers share one template that takes its part count from
 * the vector type. Nothing is stored here between calls, so the object helpers act only on what
 * they are handed. Functions taking a Ref test it for null and, except for SetActiveEx, log it;
 * those taking a reference need a live object.
 */
#include "core/helpers/Util.h"

#include "core/helpers/StringEx.h"
#include "core/io/Json.h"
#include "core/resources/MaterialManager.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace yard::Util {
namespace {

constexpr std::int64_t kThousand = _K;
constexpr std::int64_t kMillion = _M;
constexpr std::int64_t kBillion = _B;

// Fills the axes in order: as a Vec3, "1,x,3" gives (1, 0, 3), while "1,2" has too few parts and
// gives (0, 0, 0).
template <class Vector>
Vector ParseVector(std::string_view text) {
    const auto parts = StringEx::Split(text, ',');
    Vector vector(0);
    if (std::ssize(parts) != Vector::length()) return vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = StringEx::ParseFloat(parts[axis]).value_or(0);
    return vector;
}

// Shared by SetActive and GetActive: a null object is logged, then left alone by the one and
// counted as inactive by the other.
bool IsPresent(Ref<SceneObject> go) {
    if (!go) Log::Error("gameObject is null!!!");
    return static_cast<bool>(go);
}

}  // namespace

Vec2 ParseVector2(std::string_view str) {
    return ParseVector<Vec2>(str);
}

Vec3 ParseVector3(std::string_view str) {
    return ParseVector<Vec3>(str);
}

Vec4 ParseVector4(std::string_view str) {
    return ParseVector<Vec4>(str);
}

std::vector<Vec3> ParseVectorList(const Json& tab) {
    return FromJson<std::vector<Vec3>>(tab);
}

std::string SplitPrefix(std::string_view fullPath) {
    // A path holding any '/' is split on '/' alone, so a backslash in it stays part of a name.
    const char separator = fullPath.find('/') != fullPath.npos ? '/' : '\\';
    // Without a separator rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
    std::string_view name = fullPath.substr(fullPath.rfind(separator) + 1);
    name = name.substr(0, name.find_first_of("(_"));
    // Matters when no bracket or underscore came before the extension: "icon.big.png" gives
    // "icon.big".
    return std::string(name.substr(0, name.rfind('.')));
}

std::string ConverteInt2LargeNumString(int num) {
    // Widened first, because the absolute value of the smallest int does not fit in an int.
    const std::int64_t magnitude = std::abs(std::int64_t{num});
    if (magnitude < kThousand) return std::to_string(num);
    const std::int64_t unit = magnitude < kMillion ? kThousand : magnitude < kBillion ? kMillion : kBillion;
    const char letter = unit == kThousand ? 'K' : unit == kMillion ? 'M' : 'B';

    // In float and in this order: which way a half rounds depends on it.
    const auto unitSize = static_cast<float>(unit);
    // Half a tenth is added so that the later cut to one decimal rounds: 1,960 becomes 1.96 + 0.05
    // = 2.01, then about 2,010, and ends as "2.0K".
    const auto rounded = static_cast<std::int64_t>((static_cast<float>(magnitude) / unitSize + 0.05f) * unitSize);
    const std::int64_t whole = rounded / unit;
    const int tenth = static_cast<int>((static_cast<float>(rounded) / unitSize - static_cast<float>(whole)) * 10);
    return fmt::format("{}{}.{}{}", num < 0 ? "-" : "", whole, tenth, letter);
}

std::string GetTimeString(int second) {
    second = std::max(second, 0);
    // 90,000 seconds are 25 hours and read "01:00:00"; exactly one day leaves all three parts 0
    // and reads "00s".
    const int hours = second / 3600 % 24;
    const int minutes = second / 60 % 60;
    const int seconds = second % 60;
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return minutes > 0 ? fmt::format("{:02}:{:02}", minutes, seconds) : fmt::format("{:02}s", seconds);
}

// Height plays no part. Pass the square of the reach: points 3 apart on x and 4 on z give 25, so a
// reach of 5 needs a threshold of 25.
bool NearXZ(Vec3 p1, Vec3 p2, float threshold) {
    return SqrLength(Vec2(p1.x - p2.x, p1.z - p2.z)) <= threshold;
}

float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}

Vec3 GetRefPoint(Vec3 pos, const SceneObject& refRoot) {
    return glm::inverse(refRoot.Rotation()) * pos + refRoot.Position();
}

Vec3 GetRefEuler(Vec3 euler, const SceneObject& refRoot) {
    return euler + refRoot.Euler();
}

void SetNormalize(SceneObject& tran) {
    SetPos_Euler_Scale(tran, Vec3(0), Vec3(0), Vec3(1));
}

void SetPos_Euler_Scale(SceneObject& tran, Vec3 pos, Vec3 euler, Vec3 scale) {
    tran.SetLocalPosition(pos);
    tran.SetLocalEuler(euler);
    tran.SetLocalScale(scale);
}

void CopyTrans(SceneObject& tran, const SceneObject& beTran) {
    tran.SetPosition(beTran.Position());
    tran.SetEuler(beTran.Euler());
    tran.SetLocalScale(beTran.LocalScale());
}

void ReplaceTranParentAndChild(Ref<SceneObject> tParent, Ref<SceneObject> tChild) {
    if (!tParent || !tChild) return Log::Error("Tran is null !!!");
    // The child's local values are read here, so they must be zeroed only afterwards. A parent at
    // (1, 0, 0) with a child offset of (2, 0, 0) ends at (3, 0, 0).
    tParent->SetPosition(tParent->Position() + tChild->LocalPosition());
    tParent->SetEuler(tParent->Euler() + tChild->LocalEuler());
    tChild->SetLocalPosition(Vec3(0));
    tChild->SetLocalEuler(Vec3(0));
}

void SetLayer(SceneObject& go, int layer, bool recursive) {
    recursive ? go.SetLayerInChildren(layer) : go.SetLayer(layer);
}

void SetTag(Ref<SceneObject> go, std::string_view tag, bool recursive) {
    if (!go) return Log::Error("SetTag go is null");
    go->SetTag(tag);
    if (!recursive) return;
    for (SceneObject* child : go->Children()) SetTag(child, tag, true);
}

// The recursion stops just below the root: Button in Root/Panel/Button gives "Panel/Button", while
// a root itself gives its own name.
std::string GetGameObjectPath(const SceneObject& go) {
    const SceneObject* parent = go.Parent();
    return parent && parent->Parent() ? GetGameObjectPath(*parent) + '/' + go.Name() : go.Name();
}

void SetActiveEx(Ref<SceneObject> go, bool active) {
    if (go && go->IsActiveInScene() != active) go->SetActive(active);
}

void SetActive(Ref<SceneObject> go, bool active) {
    if (IsPresent(go)) go->SetActive(active);
}

bool GetActive(Ref<SceneObject> go) {
    return IsPresent(go) && go->IsActiveInScene();
}

void SetButtonActive(Button& btn, bool active) {
    btn.SetInteractable(active);
    // Enabling hands every image found a null material, which takes the grey one off; materials
    // set before the greying are not remembered.
    const MaterialPtr material = active ? nullptr : Resources::Load<Material>(MaterialDefine::UIGray);
    for (Image* image : btn.Object().GetAllInChildren<Image>()) image->SetMaterial(material);
}

}  // namespace yard::Util
