// A named node of the scene: a place in the tree and in space, and the components that it owns.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/system/Math.h"

namespace yard {

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

class SceneObject final : public Tracked {
    struct Key {};

public:
    SceneObject(Key, std::string name) : m_name(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// A new, empty, active object. A child starts on its parent's layer.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A new object that `build` completes before anything on it wakes.
    static SceneObject& Assemble(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build);
    SceneObject& AddChild(std::string name, Vec3 localPosition = Vec3(0));

    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Handles die and the object leaves the tree at once; its memory stays until the end of the frame.
    void DestroyNow();
    bool IsMarkedForDestruction() const { return m_isMarked; }
    /// Makes the object a root that scene loads leave alone.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerInChildren(int layer);

    /// The object's own switch.
    bool IsActive() const { return m_isActive; }
    /// True when every ancestor is active too.
    bool IsActiveInScene() const { return m_isActiveInScene; }
    void SetActive(bool isActive);

    // The tree.

    SceneObject* Parent() const { return m_parent; }
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// Copy it before a loop that adds, moves or destroys children at once.
    const std::vector<SceneObject*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    /// The descendant at a path such as "Card/Title", active or not.
    SceneObject* Find(std::string_view path) const;
    /// The first descendant of that name at any depth.
    SceneObject* FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;
    /// True also for the object itself.
    bool IsUnder(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);

    // Components. The searches also find base classes and interfaces.

    /// On an active object that is not being assembled, the component has woken when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        _BeginAdd();
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        _FinishAdd(std::move(made));
        return component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or else its descendants, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Get<T>();
        for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
            if ((*child)->m_isActive || inactive == Inactive::Include) found = (*child)->GetInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        _Collect(found, inactive);
        return found;
    }

    /// On this object or else its nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Placement.

    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    /// The angles last given to `SetLocalEuler` are answered as they were given.
    Vec3 LocalEuler() const { return m_isEulerCurrent ? m_localEuler : ToEuler(m_localRotation); }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down the tree.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec3 WorldToLocal(Vec3 point) const;

private:
    friend class SceneGraph;

    template <class T>
    void _Collect(std::vector<T*>& found, Inactive inactive) const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : m_children) {
            if (child->m_isActive || inactive == Inactive::Include) child->_Collect(found, inactive);
        }
    }

    void _BeginAdd();
    void _FinishAdd(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& _Siblings() const;
    void _Attach(SceneObject* parent);
    void _Detach();
    void _Tell(void (Component::*callback)());
    void _RefreshActive();
    void _SpreadActive(std::vector<Component*>& affected);
    void _MarkMoved();
    void _Bury();

    std::string m_name;
    std::string m_tag;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec3 m_localPosition{0};
    Quat m_localRotation{kNoRotation};
    Vec3 m_localEuler{0};
    Vec3 m_localScale{1};
    mutable Mat4 m_worldMatrix{1};
    std::size_t m_storageIndex = 0;
    int m_layer = Layer::kDefault;
    mutable bool m_isMatrixStale = true;
    bool m_isEulerCurrent = true;
    bool m_isActive = true;
    bool m_isActiveInScene = false;
    bool m_isAssembling = false;
    bool m_isKept = false;
    bool m_isMarked = false;
    bool m_isDying = false;
};

/// Every object without a parent, oldest first.
const std::vector<SceneObject*>& RootObjects();
/// The first active object of that name anywhere in the scene; a path continues down from it.
SceneObject* FindObject(std::string_view nameOrPath);

/// The first `T` on an active object anywhere in the scene.
template <class T>
T* FindComponent() {
    for (const SceneObject* root : RootObjects()) {
        if (T* found = root->IsActiveInScene() ? root->GetInChildren<T>() : nullptr) return found;
    }
    return nullptr;
}

}  // namespace yard
