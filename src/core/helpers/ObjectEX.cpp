/*
 * Finds objects in a tree by name and connects controls to callbacks. Both searches start from one
 * flat list with the given object in front, so matches keep tree order. Clicks, sliders and
 * toggles use the control's own signal, while the pointer kinds go through a `UIEventListener` on
 * the object.
 */
#include "core/helpers/ObjectEX.h"

#include "core/helpers/GameObjectEx.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "shell/widgets/UIEventListener.h"

namespace yard::ObjectEX {

// The name must match exactly; null when none does.
SceneObject* GetGameObjectByName(SceneObject& objInput, std::string_view strFindName) {
    for (SceneObject* object : GameObjectEx::GetAllChildren(objInput, {&objInput})) {
        if (object->Name() == strFindName) return object;
    }
    return nullptr;
}

std::vector<SceneObject*> GetGameObjectsByName(SceneObject& objInput, std::string_view strFindName) {
    std::vector<SceneObject*> found = GameObjectEx::GetAllChildren(objInput, {&objInput});
    std::erase_if(found,
                  [&](const SceneObject* object) { return object->Name().find(strFindName) == std::string::npos; });
    return found;
}

void AddBtnMsg(SceneObject& go, VoidDelegate UICallback, UIMSGType eType) {
    if (eType == UIMSGType::OnClick) {
        // The signal has no arguments, so the lambda supplies the object. Without a button the
        // callback is dropped, and no listener is added.
        if (auto* button = go.Get<Button>())
            button->onClick.Connect(go, [&go, UICallback = std::move(UICallback)] { UICallback(go); });
        return;
    }
    // One listener serves all three pointer kinds, added on first need.
    auto& listener = go.GetOrAdd<UIEventListener>();
    if (eType == UIMSGType::OnPointDown) {
        listener.m_onPointDown = std::move(UICallback);
    } else if (eType == UIMSGType::OnPointUp) {
        listener.m_onPointUp = std::move(UICallback);
    } else if (eType == UIMSGType::OnPointDrag) {
        listener.m_onPointDrag = std::move(UICallback);
    }
}

void AddSiderMsg(SceneObject& go, UISliderDelegate SliderCallback) {
    if (auto* slider = go.Get<Slider>()) slider->onValueChanged.Connect(go, std::move(SliderCallback));
}

void AddToggleMsg(SceneObject& go, UIToggleDelegate toggleCallback) {
    if (auto* toggle = go.Get<Toggle>()) {
        // The toggle reports just its state; the lambda puts the object in front.
        toggle->onValueChanged.Connect(
            go, [&go, toggleCallback = std::move(toggleCallback)](bool isOn) { toggleCallback(go, isOn); });
    }
}

}  // namespace yard::ObjectEX
