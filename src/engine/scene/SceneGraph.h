// Owns every scene object and makes the per-frame calls. The engine's own; games go through SceneObject.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class SceneGraph {
public:
    const std::vector<SceneObject*>& Roots() const { return m_roots; }
    std::size_t ObjectCount() const { return m_objects.size(); }

    void RunFirstFrames(const SceneObject* onlyUnder = nullptr);
    void Run(FrameCallback callback, const SceneObject* onlyUnder = nullptr);
    /// The frame of a paused application.
    void RunOnlyUnder(const SceneObject& overlay);
    void TellPause(bool isPaused);
    void TellFocus(bool hasFocus);
    void TellQuit();

    void DestroyMarked();
    /// Destroys all but what is kept across scenes.
    void DestroyScene();
    void DestroyEverything();

    void ExpectWired(const void* pointer, const std::type_info& pointerType);

private:
    friend class Component;
    friend class SceneObject;

    struct WiredField {
        const void* pointer;
        const std::type_info* type;
        const Component* component;
    };

    SceneObject& _Store(std::unique_ptr<SceneObject> object);
    void _Enlist(Component& component);
    void _TellWoken(const std::function<void(Component&)>& tell);
    void _RemoveComponent(Component& component);
    void _FreeBuried();
    void _BeginAssembly() { ++m_assemblyDepth; }
    void _EndAssembly();
    void _ClaimWiredFields(const Component& component);

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<SceneObject*> m_roots;
    std::vector<Ref<Component>> m_awaitingFirstFrame;
    std::array<std::vector<Ref<Component>>, static_cast<std::size_t>(FrameCallback::Count)> m_listeners;
    std::vector<Ref<SceneObject>> m_markedObjects;
    std::vector<Ref<Component>> m_markedComponents;
    std::vector<SceneObject*> m_buried;
    /// The components whose objects are being activated or deactivated.
    std::vector<Component*> m_switching;
    /// The object whose new component is being constructed.
    SceneObject* m_receiver = nullptr;
    std::vector<WiredField> m_wiredFields;
    int m_assemblyDepth = 0;
};

}  // namespace yard
