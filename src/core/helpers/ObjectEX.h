// Shorthands for finding objects by name, adding components and wiring controls to callbacks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

enum class UIMSGType { OnPointDown = 0, OnPointUp = 1, OnPointDrag = 2, OnClick = 3 };

using VoidDelegate = std::function<void(SceneObject&)>;
using UISliderDelegate = std::function<void(float)>;
using UIToggleDelegate = std::function<void(SceneObject&, bool)>;

/// The searches look at the object itself, then depth first at its descendants, inactive ones too.
namespace ObjectEX {

SceneObject* GetGameObjectByName(SceneObject& objInput, std::string_view strFindName);
/// Those whose name contains the text.
std::vector<SceneObject*> GetGameObjectsByName(SceneObject& objInput, std::string_view strFindName);

/// A click needs a button and adds to its listeners; the other kinds replace the earlier callback of their kind.
void AddBtnMsg(SceneObject& go, VoidDelegate UICallback, UIMSGType eType);
// These do nothing on an object without such a control.
void AddSiderMsg(SceneObject& go, UISliderDelegate SliderCallback);
void AddToggleMsg(SceneObject& go, UIToggleDelegate toggleCallback);

/// Also from the active descendants. They stop at once and are gone at the end of the frame.
template <class T>
void RemoveAllComponents(Ref<SceneObject> go) {
    if (!go) return;
    for (T* component : go->GetAllInChildren<T>()) {
        component->SetEnabled(false);
        component->Remove();
    }
}

template <class T>
T& AddComponent(SceneObject& go) {
    return go.Add<T>();
}

template <class T>
T& AddSingleComponent(SceneObject& go) {
    return go.GetOrAdd<T>();
}

/// The game has no editor whose object list could hide the object, so `bHide` changes nothing.
template <class T>
T& CreatGOWithBehaviour(std::string goName, [[maybe_unused]] bool bHide, bool bNotDestroyOnLoad) {
    SceneObject& go = SceneObject::Create(std::move(goName));
    if (bNotDestroyOnLoad) go.KeepAcrossScenes();
    return go.Add<T>();
}

template <class T>
std::vector<T*> FindComponentsInChildren(const SceneObject& go, std::string_view name) {
    std::vector<T*> found = go.GetAllInChildren<T>(Inactive::Include);
    std::erase_if(found, [&](const T* component) { return component->Object().Name() != name; });
    return found;
}

template <class T>
T* FindComponentInChildren(const SceneObject& go, std::string_view name) {
    const std::vector<T*> found = FindComponentsInChildren<T>(go, name);
    return found.empty() ? nullptr : found.front();
}

}  // namespace ObjectEX
}  // namespace yard
