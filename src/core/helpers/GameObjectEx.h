// Shorthands for a scene object's lifetime, tree and placement. An object is its own transform, so `TransformEx`
// is another name for the same operations.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {
namespace GameObjectEx {
namespace detail {

// Offers placement, tree and component operations on a `SceneObject` as calls that take the object
// as an argument. The getters and setters are constant function objects: a pair of member pointers
// like this one says which property to use, and the template arguments say which axes. A setter
// reads the whole vector, changes the chosen axes and writes it back. The remaining operations are
// ordinary functions, and `ComponentType` lets component lookups work with a class picked at run
// time.
struct Property {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

// These are passed as template arguments by reference, which needs objects with static storage;
// `inline` makes them the same objects in every source file that includes the header.
inline constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
inline constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
inline constexpr Property kLocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
inline constexpr Property kLocalEulerAngles{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};

/// Answers a number for one axis, a vector for more.
template <const Property& property, int... axes>
struct AxesGetter {
    // Picks components by index: axes 0 and 2 of (1, 2, 3) give the vector (1, 3), and axis 1
    // alone gives the number 2.
    auto operator()(const SceneObject& go) const {
        const Vec3 all = (go.*property.get)();
        const glm::vec<sizeof...(axes), float> values(all[axes]...);
        // The test must be `constexpr`: the branches return different types, and `auto` allows one
        // per instantiation.
        if constexpr (sizeof...(axes) == 1) {
            return values.x;
        } else {
            return values;
        }
    }
};

/// Takes a number for each axis, one for all of them, or a vector; the other axes keep their values.
template <const Property& property, int... axes>
struct AxesSetter {
    // With axes 0 and 2, the arguments 5 and 7 turn (1, 2, 3) into (5, 2, 7).
    void operator()(SceneObject& go, auto... given) const {
        // The vector's constructors decide which arguments are allowed: a single number fills
        // every component, and a set of arguments that fits no constructor does not compile.
        const glm::vec<sizeof...(axes), float> values(given...);
        Vec3 all = (go.*property.get)();
        // Counts through the given values while `axes` names the places they go to. The comma fold
        // runs from left to right, so the first value lands on the first axis listed.
        int next = 0;
        ((all[axes] = values[next++]), ...);
        (go.*property.set)(all);
    }
};

}  // namespace detail

// World placement. Axis 0 is x, 1 is y and 2 is z, here and in the groups below. Being objects,
// these names cannot be overloaded with functions in this namespace.
inline constexpr detail::AxesGetter<detail::kPosition, 0, 1, 2> GetPosition;
inline constexpr detail::AxesSetter<detail::kPosition, 0, 1, 2> SetPosition;
inline constexpr detail::AxesGetter<detail::kPosition, 0> GetPositionX;
inline constexpr detail::AxesSetter<detail::kPosition, 0> SetPositionX;
inline constexpr detail::AxesGetter<detail::kPosition, 1> GetPositionY;
inline constexpr detail::AxesSetter<detail::kPosition, 1> SetPositionY;
inline constexpr detail::AxesGetter<detail::kPosition, 2> GetPositionZ;
inline constexpr detail::AxesSetter<detail::kPosition, 2> SetPositionZ;
inline constexpr detail::AxesGetter<detail::kPosition, 0, 1> GetPositionXY;
inline constexpr detail::AxesSetter<detail::kPosition, 0, 1> SetPositionXY;
inline constexpr detail::AxesGetter<detail::kPosition, 0, 2> GetPositionXZ;
inline constexpr detail::AxesSetter<detail::kPosition, 0, 2> SetPositionXZ;

// The same set for the position relative to the parent.
inline constexpr detail::AxesGetter<detail::kLocalPosition, 0, 1, 2> GetLocalPosition;
inline constexpr detail::AxesSetter<detail::kLocalPosition, 0, 1, 2> SetLocalPosition;
inline constexpr detail::AxesGetter<detail::kLocalPosition, 0> GetLocalPositionX;
inline constexpr detail::AxesSetter<detail::kLocalPosition, 0> SetLocalPositionX;
inline constexpr detail::AxesGetter<detail::kLocalPosition, 1> GetLocalPositionY;
inline constexpr detail::AxesSetter<detail::kLocalPosition, 1> SetLocalPositionY;
inline constexpr detail::AxesGetter<detail::kLocalPosition, 2> GetLocalPositionZ;
inline constexpr detail::AxesSetter<detail::kLocalPosition, 2> SetLocalPositionZ;
inline constexpr detail::AxesGetter<detail::kLocalPosition, 0, 1> GetLocalPositionXY;
inline constexpr detail::AxesSetter<detail::kLocalPosition, 0, 1> SetLocalPositionXY;
inline constexpr detail::AxesGetter<detail::kLocalPosition, 0, 2> GetLocalPositionXZ;
inline constexpr detail::AxesSetter<detail::kLocalPosition, 0, 2> SetLocalPositionXZ;

// Scale has a local form only; there is no world counterpart here.
inline constexpr detail::AxesGetter<detail::kLocalScale, 0, 1, 2> GetLocalScale;
inline constexpr detail::AxesSetter<detail::kLocalScale, 0, 1, 2> SetLocalScale;
inline constexpr detail::AxesGetter<detail::kLocalScale, 0> GetLocalScaleX;
inline constexpr detail::AxesSetter<detail::kLocalScale, 0> SetLocalScaleX;
inline constexpr detail::AxesGetter<detail::kLocalScale, 1> GetLocalScaleY;
inline constexpr detail::AxesSetter<detail::kLocalScale, 1> SetLocalScaleY;
inline constexpr detail::AxesGetter<detail::kLocalScale, 2> GetLocalScaleZ;
inline constexpr detail::AxesSetter<detail::kLocalScale, 2> SetLocalScaleZ;
inline constexpr detail::AxesGetter<detail::kLocalScale, 0, 1> GetLocalScaleXY;
inline constexpr detail::AxesSetter<detail::kLocalScale, 0, 1> SetLocalScaleXY;
inline constexpr detail::AxesGetter<detail::kLocalScale, 0, 2> GetLocalScaleXZ;
inline constexpr detail::AxesSetter<detail::kLocalScale, 0, 2> SetLocalScaleXZ;

// Setting one angle reads all three through `LocalEuler` and writes all three back, so the other
// two become whatever the getter reports at that moment.
inline constexpr detail::AxesGetter<detail::kLocalEulerAngles, 0, 1, 2> GetLocalEulerAngles;
inline constexpr detail::AxesSetter<detail::kLocalEulerAngles, 0, 1, 2> SetLocalEulerAngles;
inline constexpr detail::AxesGetter<detail::kLocalEulerAngles, 0> GetLocalEulerAnglesX;
inline constexpr detail::AxesSetter<detail::kLocalEulerAngles, 0> SetLocalEulerAnglesX;
inline constexpr detail::AxesGetter<detail::kLocalEulerAngles, 1> GetLocalEulerAnglesY;
inline constexpr detail::AxesSetter<detail::kLocalEulerAngles, 1> SetLocalEulerAnglesY;
inline constexpr detail::AxesGetter<detail::kLocalEulerAngles, 2> GetLocalEulerAnglesZ;
inline constexpr detail::AxesSetter<detail::kLocalEulerAngles, 2> SetLocalEulerAnglesZ;

void GetPositionXYZ(const SceneObject& go, float& x, float& y, float& z);
void GetLocalPositionXYZ(const SceneObject& go, float& x, float& y, float& z);
void SetOffsetLocalPositionXZ(SceneObject& go, float x, float z);
Quat GetLocalRotation(const SceneObject& go);
void SetLocalRotation(SceneObject& go, Quat rotation);
void SetPositionAndRotation(SceneObject& go, Vec3 position, Quat rotation);
// Copies the world position and rotation; the scale and the parent stay as they are.
void CopyTransform(SceneObject& go, const SceneObject& target);
/// Becomes a sibling of `target`, in the same place.
void CopyTransformByParent(SceneObject& go, const SceneObject& target);
// Adds the local position and local angles of `offset` to those of `go`; the scale is left out.
void OffsetByTransform(SceneObject& go, const SceneObject& offset);

// Points are moved, turned and scaled; vectors turned and scaled; directions only turned.
Vec3 TransformPoint(const SceneObject& go, Vec3 point);
Vec3 TransformVector(const SceneObject& go, Vec3 vector);
Vec3 TransformDirection(const SceneObject& go, Vec3 direction);
Vec3 InverseTransformPoint(const SceneObject& go, Vec3 point);
Vec3 InverseTransformVector(const SceneObject& go, Vec3 vector);
Vec3 InverseTransformDirection(const SceneObject& go, Vec3 direction);

Vec3 GetForward(const SceneObject& go);
/// About an axis of the object's own space.
void Rotate(SceneObject& go, Vec3 axis, float angle);
// Turns about the object's own up axis, which is not the world's when the object is tilted.
void RotateY(SceneObject& go, float y);
/// About a point and an axis of the world.
void RotateAround(SceneObject& go, Vec3 point, Vec3 axis, float angle);
void LookAt(SceneObject& go, float x, float y, float z);

/// False for a handle that was never set.
bool IsDestroyed(Ref<SceneObject> go);
// The object is destroyed during the call, so `go` must not be used afterwards.
void RemoveSelf(SceneObject& go);
void RemoveSelfNextFrame(SceneObject& go);

// By default the object stays where it is in the world; with false its local values stay, so it
// takes up the same place relative to the new parent. A null parent detaches it.
void SetParent(SceneObject& child, SceneObject* parent, bool worldPositionStays = true);
// `AddTo` does the same with the arguments the other way round.
void AddChild(SceneObject& parent, SceneObject& child);
void AddTo(SceneObject& child, SceneObject& parent);
SceneObject* GetParent(const SceneObject& go);
// Null when there is no match, which is what `GetOrCreateChild` relies on to decide whether to
// create one.
SceneObject* FindChild(const SceneObject& go, std::string_view name);
SceneObject& GetChild(const SceneObject& go, int index);
SceneObject& GetOrCreateChild(SceneObject& go, std::string_view name);
// These two answer `list` with the objects appended.
std::vector<SceneObject*> GetChildren(const SceneObject& go, std::vector<SceneObject*> list = {});
// Takes in descendants at every depth but not `go` itself; a caller who wants it too can pass it
// in as the start of `list`.
std::vector<SceneObject*> GetAllChildren(const SceneObject& go, std::vector<SceneObject*> list = {});
/// Detaches them now, and destroys them at the end of the frame.
void ClearChildren(SceneObject& go);
/// Destroys them now.
void ClearChildrenInEditor(SceneObject& go);
// Without `recursive` only the direct parent counts; with it, any ancestor does. An object is not
// its own child.
bool IsChildOf(const SceneObject& go, const SceneObject& target, bool recursive);

template <class T>
T& GetOrAddComponent(SceneObject& go) {
    return go.GetOrAdd<T>();
}

/// A component class chosen at run time.
struct ComponentType {
    // The lambdas capture nothing, so they convert to plain function pointers, and the result is a
    // small value that can be copied and kept in arrays. T must derive from `Component`.
    template <class T>
    static ComponentType Of() {
        return {[](const SceneObject& go) -> Component* { return go.Get<T>(); },
                [](SceneObject& go) -> Component& { return go.GetOrAdd<T>(); }};
    }

    // Answers null when the object lacks the component, while `getOrAdd` always has one to return.
    // `Of` fills the two by position, so their order matters.
    Component* (*get)(const SceneObject&);
    Component& (*getOrAdd)(SceneObject&);
};

Component& GetOrAddComponent(SceneObject& go, ComponentType type);
/// From the object upward; the types are tried in order at each level.
Component* GetComponentInParent(const SceneObject& go, std::span<const ComponentType> ts);

}  // namespace GameObjectEx

namespace TransformEx = GameObjectEx;

}  // namespace yard
