/*
 * Stores scene objects and runs their components' callbacks, from the first frame to destruction.
 * A component that starts running waits for its first frame, then joins a list for each per-frame
 * callback it still wants. The lists hold handles and are swept after each pass, so stopped or
 * destroyed components need not be taken out at once. Removal is marked first and carried out in
 * `DestroyMarked`, which also frees buried objects.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <cstring>

#include "engine/system/Error.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace yard {

SceneObject& SceneGraph::_Store(std::unique_ptr<SceneObject> object) {
    // Lets `_FreeBuried` find the object without a search.
    object->m_storageIndex = m_objects.size();
    return *m_objects.emplace_back(std::move(object));
}

void SceneGraph::_Enlist(Component& component) {
    // `RunFirstFrames` calls this again once the first frame is done, and only then does the
    // component reach the listener lists.
    if (!component.m_hasHadFirstFrame) return m_awaitingFirstFrame.push_back(component);
    for (std::size_t callback = 0; callback < m_listeners.size(); ++callback) {
        const std::uint8_t bit = Component::_Bit(static_cast<FrameCallback>(callback));
        // `m_listed` prevents a second entry when a component stops and starts again before its
        // list is swept.
        if (!(component.m_wanted & bit) || (component.m_listed & bit)) continue;
        component.m_listed |= bit;
        m_listeners[callback].push_back(component);
    }
}

void SceneGraph::RunFirstFrames(const SceneObject* onlyUnder) {
    const auto isAwaiting = [](const Ref<Component>& component) {
        // A component switched off and on before its first frame is listed twice; the last test
        // makes the second entry count for nothing.
        return component && component->m_isRunning && !component->m_hasHadFirstFrame;
    };
    // By index: what a first frame creates joins the list and is served in this pass.
    for (std::size_t i = 0; i < m_awaitingFirstFrame.size(); ++i) {
        if (!isAwaiting(m_awaitingFirstFrame[i])) continue;
        Component& component = *m_awaitingFirstFrame[i];
        if (onlyUnder && !component.Object().IsUnder(*onlyUnder)) continue;
        // Set before the callback, so that a component which restarts itself there goes to the
        // listener lists and not back into this queue.
        component.m_hasHadFirstFrame = true;
        Guarded([&] { component.OnFirstFrame(); });
        _Enlist(component);
    }
    // Those passed over because of `onlyUnder` are still awaiting, and stay.
    std::erase_if(m_awaitingFirstFrame, std::not_fn(isAwaiting));
}

void SceneGraph::Run(FrameCallback callback, const SceneObject* onlyUnder) {
    // The order must be that of `FrameCallback`, whose value is the index.
    constexpr void (Component::*kMethods[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                 &Component::OnLateFrame};
    const auto index = static_cast<std::size_t>(callback);
    RunFirstFrames(onlyUnder);
    auto& listeners = m_listeners[index];
    // The count is fixed beforehand, so listeners added during the pass wait for the next one.
    // Indexing stays valid when the vector grows.
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
        Component* component = listeners[i].Get();
        if (!component || !component->m_isRunning) continue;
        if (onlyUnder && !component->Object().IsUnder(*onlyUnder)) continue;
        Guarded([&] { (component->*kMethods[index])(); });
    }
    // Clearing the bit lets `_Enlist` add the component again when it next starts. A component
    // that does not override the callback signs off in its first call and is dropped here.
    std::erase_if(listeners, [bit = Component::_Bit(callback)](const Ref<Component>& listener) {
        Component* component = listener.Get();
        if (component && component->m_isRunning && (component->m_wanted & bit)) return false;
        if (component) component->m_listed &= ~bit;
        return true;
    });
}

void SceneGraph::RunOnlyUnder(const SceneObject& overlay) {
    Run(FrameCallback::Frame, &overlay);
    Run(FrameCallback::LateFrame, &overlay);
}

void SceneGraph::_TellWoken(const std::function<void(Component&)>& tell) {
    // Gathered before anyone is told, so that callbacks can change the hierarchy without upsetting
    // the walk. Activity is tested again below, because an earlier callback may have changed it.
    std::vector<Component*> components;
    for (const SceneObject* root : m_roots) root->_Collect(components, Inactive::Skip);
    for (Component* component : components) {
        if (component->m_hasWoken && component->Object().IsActiveInScene()) Guarded([&] { tell(*component); });
    }
}

void SceneGraph::TellPause(bool isPaused) {
    _TellWoken([=](Component& component) { component.OnAppPause(isPaused); });
}

void SceneGraph::TellFocus(bool hasFocus) {
    _TellWoken([=](Component& component) { component.OnAppFocus(hasFocus); });
}

void SceneGraph::TellQuit() {
    _TellWoken([](Component& component) { component.OnAppQuit(); });
}

void SceneGraph::DestroyMarked() {
    // Shutting down runs callbacks that may mark more, so this repeats until both lists are empty.
    // Each `exchange` takes a whole batch, and new marks go into a fresh list.
    while (!m_markedObjects.empty() || !m_markedComponents.empty()) {
        for (const auto& component : std::exchange(m_markedComponents, {})) {
            if (component) _RemoveComponent(*component);
        }
        for (const auto& object : std::exchange(m_markedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
    _FreeBuried();
}

void SceneGraph::_RemoveComponent(Component& component) {
    // Comes before the erase, so that the last callbacks still find the component on its object.
    component._Shut();
    auto& components = component.Object().m_components;
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Held until the function ends, so the destructor runs after the vector is in order again.
    const std::unique_ptr<Component> removed = std::move(*found);
    components.erase(found);
}

void SceneGraph::_FreeBuried() {
    // Destructors may bury further objects, hence the loop.
    while (!m_buried.empty()) {
        const std::vector<SceneObject*> buried = std::exchange(m_buried, {});
        // Every component goes before any object, so that a destructor may still look at its own.
        for (SceneObject* object : buried) std::exchange(object->m_components, {});
        for (const SceneObject* object : buried) {
            const std::size_t index = object->m_storageIndex;
            // The last object takes the freed place: removing index 1 of 4 moves index 3 to 1 and
            // pops the end. Removing the last one itself works too.
            m_objects.back()->m_storageIndex = index;
            std::swap(m_objects[index], m_objects.back());
            m_objects.pop_back();
        }
    }
}

void SceneGraph::DestroyScene() {
    // Again while any is left: a dying object may make another.
    while (true) {
        // Searched from the start each time, since destroying a root changes the list. Skipping
        // dying roots keeps a nested call from picking the same one again.
        const auto doomed =
            std::ranges::find_if(m_roots, [](auto* root) { return !root->m_isKept && !root->m_isDying; });
        if (doomed == m_roots.end()) return;
        (*doomed)->DestroyNow();
    }
}

void SceneGraph::DestroyEverything() {
    // Kept roots go after the rest, and the last step frees what has been buried.
    DestroyScene();
    while (!m_roots.empty()) m_roots.back()->DestroyNow();
    DestroyMarked();
}

void SceneGraph::ExpectWired(const void* pointer, const std::type_info& pointerType) {
    // The owner is left null until `_ClaimWiredFields` fills it in.
    if (m_assemblyDepth > 0) m_wiredFields.push_back({pointer, &pointerType, nullptr});
}

void SceneGraph::_ClaimWiredFields(const Component& component) {
    // Goes back from the newest field to the first one already claimed, which covers just those
    // added since the last claim.
    for (auto field = m_wiredFields.rbegin(); field != m_wiredFields.rend() && !field->component; ++field) {
        field->component = &component;
    }
}

void SceneGraph::_EndAssembly() {
    // Only the outermost assembly checks, because an outer builder may still wire objects
    // assembled inside it.
    if (--m_assemblyDepth > 0) return;
    for (const WiredField& field : std::exchange(m_wiredFields, {})) {
        if (!field.component) continue;
        const void* target = nullptr;
        // The pointer's real type is unknown here, so its bytes are copied. Only null counts as
        // unwired; a target destroyed since then does not.
        std::memcpy(&target, field.pointer, sizeof target);
        if (target) continue;
        Log::Error("{} on {} has an unwired field of type {}", TypeName(typeid(*field.component)),
                   field.component->Object().Path(), TypeName(*field.type));
    }
}

void detail::ExpectWired(const void* pointer, const std::type_info& pointerType) {
    Service<SceneGraph>().ExpectWired(pointer, pointerType);
}

}  // namespace yard
