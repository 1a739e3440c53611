/*
 * Carries out operations on a `SceneObject`, many by forwarding to the object's own methods. What
 * is decided here is the order of calls and the vector maths: a world placement is written as
 * position and then rotation, and a new parent comes before local values. The tree walks go down
 * through `Children` or up through `Parent`, and no state is kept between calls.
 */
#include "core/helpers/GameObjectEx.h"

#include "core/helpers/Util.h"

namespace yard::GameObjectEx {
namespace {

void Unpack(Vec3 vector, float& x, float& y, float& z) {
    x = vector.x;
    y = vector.y;
    z = vector.z;
}

}  // namespace

void GetPositionXYZ(const SceneObject& go, float& x, float& y, float& z) {
    Unpack(go.Position(), x, y, z);
}

void GetLocalPositionXYZ(const SceneObject& go, float& x, float& y, float& z) {
    Unpack(go.LocalPosition(), x, y, z);
}

// Adds to the present x and z instead of replacing them; the height stays.
void SetOffsetLocalPositionXZ(SceneObject& go, float x, float z) {
    go.SetLocalPosition(go.LocalPosition() + Vec3(x, 0, z));
}

Quat GetLocalRotation(const SceneObject& go) {
    return go.LocalRotation();
}

void SetLocalRotation(SceneObject& go, Quat rotation) {
    go.SetLocalRotation(rotation);
}

void SetPositionAndRotation(SceneObject& go, Vec3 position, Quat rotation) {
    go.SetPosition(position);
    go.SetRotation(rotation);
}

void CopyTransform(SceneObject& go, const SceneObject& target) {
    SetPositionAndRotation(go, target.Position(), target.Rotation());
}

// The parent must change first: local values are relative to it, and all of them are overwritten
// afterwards.
void CopyTransformByParent(SceneObject& go, const SceneObject& target) {
    go.SetParent(target.Parent());
    Util::SetPos_Euler_Scale(go, target.LocalPosition(), target.LocalEuler(), target.LocalScale());
}

// Angles are added axis by axis, not combined as rotations: (0, 30, 0) and (0, 15, 0) give (0, 45,
// 0).
void OffsetByTransform(SceneObject& go, const SceneObject& offset) {
    go.SetLocalPosition(go.LocalPosition() + offset.LocalPosition());
    go.SetLocalEuler(go.LocalEuler() + offset.LocalEuler());
}

Vec3 TransformPoint(const SceneObject& go, Vec3 point) {
    return go.LocalToWorld(point);
}

// The fourth component 0 cancels the matrix's translation; a 1 would move the vector as if it were
// a point.
Vec3 TransformVector(const SceneObject& go, Vec3 vector) {
    return go.WorldMatrix() * Vec4(vector, 0);
}

Vec3 TransformDirection(const SceneObject& go, Vec3 direction) {
    return go.Rotation() * direction;
}

Vec3 InverseTransformPoint(const SceneObject& go, Vec3 point) {
    return go.WorldToLocal(point);
}

// Adding the position makes a world point whose conversion takes the position off again. For an
// unturned object at (5, 0, 0) with scale 2, the vector (4, 0, 0) becomes the point (9, 0, 0) and
// then (2, 0, 0).
Vec3 InverseTransformVector(const SceneObject& go, Vec3 vector) {
    return go.WorldToLocal(go.Position() + vector);
}

Vec3 InverseTransformDirection(const SceneObject& go, Vec3 direction) {
    return glm::inverse(go.Rotation()) * direction;
}

Vec3 GetForward(const SceneObject& go) {
    return go.Forward();
}

// The new turn stands on the right, so it applies before the present rotation; on the left, the
// axis would be read in the parent's space.
void Rotate(SceneObject& go, Vec3 axis, float angle) {
    go.SetLocalRotation(go.LocalRotation() * AngleAxis(angle, axis));
}

void RotateY(SceneObject& go, float y) {
    Rotate(go, kUp, y);
}

// The arm from the point to the object is turned and added back. Half a turn about the up axis
// through (1, 0, 0) takes an object from (3, 0, 0) to (-1, 0, 0).
void RotateAround(SceneObject& go, Vec3 point, Vec3 axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    SetPositionAndRotation(go, point + turn * (go.Position() - point), turn * go.Rotation());
}

void LookAt(SceneObject& go, float x, float y, float z) {
    go.LookAt({x, y, z});
}

// A handle that lost its object still differs from a default `Lifetime`, which tells it from one
// never set.
bool IsDestroyed(Ref<SceneObject> go) {
    return !go && go.Life() != Lifetime();
}

void RemoveSelf(SceneObject& go) {
    go.DestroyNow();
}

void RemoveSelfNextFrame(SceneObject& go) {
    constexpr float kLessThanAFrame = 0.0001f;
    go.DestroyAfter(kLessThanAFrame);
}

void SetParent(SceneObject& child, SceneObject* parent, bool worldPositionStays) {
    child.SetParent(parent, worldPositionStays ? Keep::World : Keep::Local);
}

void AddChild(SceneObject& parent, SceneObject& child) {
    child.SetParent(&parent);
}

void AddTo(SceneObject& child, SceneObject& parent) {
    AddChild(parent, child);
}

SceneObject* GetParent(const SceneObject& go) {
    return go.Parent();
}

SceneObject* FindChild(const SceneObject& go, std::string_view name) {
    return go.Find(name);
}

SceneObject& GetChild(const SceneObject& go, int index) {
    return go.Child(index);
}

SceneObject& GetOrCreateChild(SceneObject& go, std::string_view name) {
    if (SceneObject* found = go.Find(name)) return *found;
    SceneObject& child = SceneObject::Create(std::string(name));
    AddChild(go, child);
    return child;
}

std::vector<SceneObject*> GetChildren(const SceneObject& go, std::vector<SceneObject*> list) {
    list.insert(list.end(), go.Children().begin(), go.Children().end());
    return list;
}

// Each child comes before its own descendants. The list is moved through the recursion, so it
// isn't copied at every level.
std::vector<SceneObject*> GetAllChildren(const SceneObject& go, std::vector<SceneObject*> list) {
    for (SceneObject* child : go.Children()) {
        list.push_back(child);
        list = GetAllChildren(*child, std::move(list));
    }
    return list;
}

// Detaching is what lowers the count and ends the loop, because `Destroy` takes effect later.
void ClearChildren(SceneObject& go) {
    while (go.ChildCount() > 0) {
        SceneObject& last = *go.Children().back();
        last.SetParent(nullptr);
        last.Destroy();
    }
}

// Going from the last index down keeps the remaining indices valid while children disappear.
void ClearChildrenInEditor(SceneObject& go) {
    for (int index = go.ChildCount() - 1; index >= 0; --index) go.Child(index).DestroyNow();
}

bool IsChildOf(const SceneObject& go, const SceneObject& target, bool recursive) {
    return go.Parent() == &target || (recursive && go.Parent() && go.Parent()->IsUnder(target));
}

Component& GetOrAddComponent(SceneObject& go, ComponentType type) {
    return type.getOrAdd(go);
}

// A nearer level beats an earlier type: with Button before Toggle, a Toggle on the object wins
// over a Button on its parent. Null once the root has been tried.
Component* GetComponentInParent(const SceneObject& go, std::span<const ComponentType> ts) {
    for (const ComponentType& type : ts) {
        if (Component* found = type.get(go)) return found;
    }
    return go.Parent() ? GetComponentInParent(*go.Parent(), ts) : nullptr;
}

}  // namespace yard::GameObjectEx
